// Music and effects through SDL2_mixer, silent without a device; see SdlSound.h. Depends on SDL2 and SDL2_mixer.
#include "platform/sdl/SdlSound.h"

#include <SDL.h>

namespace tw {

SdlSound::SdlSound(std::ostream& log, std::filesystem::path assetRoot) : log_(log), root_(std::move(assetRoot)) {
  audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audio_) {
    log_.once("audio", std::string("no audio (SDL: ") + SDL_GetError() + "); the game plays silently");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  device_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
  if (!device_) {
    log_.once("audio", std::string("no audio device (SDL_mixer: ") + Mix_GetError() + "); the game plays silently");
    return;
  }
  Mix_AllocateChannels(kEffectChannels);
}

SdlSound::~SdlSound() {
  if (device_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  for (auto& [name, m] : tracks_)
    if (m) Mix_FreeMusic(m);
  tracks_.clear();
  for (auto& [name, e] : effects_)
    if (e.chunk) Mix_FreeChunk(e.chunk);
  effects_.clear();
  if (device_) Mix_CloseAudio();
  if (audio_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

std::filesystem::path SdlSound::pathOf(const std::string& asset) const {
  std::filesystem::path p(asset);
  if (p.is_relative() && !root_.empty()) p = root_ / p;
  return p;
}

Mix_Music* SdlSound::track(const std::string& asset) {
  auto it = tracks_.find(asset);
  if (it != tracks_.end()) return it->second;
  std::filesystem::path p = pathOf(asset);
  Mix_Music* m = Mix_LoadMUS(p.string().c_str());
  if (!m) log_.once("track " + asset, "music " + p.string() + " cannot be played (SDL_mixer: " + Mix_GetError() + ")");
  tracks_[asset] = m;
  return m;
}

void SdlSound::playMusic(const std::string& asset) {
  playing_ = true;
  if (!device_) return;
  Mix_Music* m = track(asset);
  // Always from the start and never twice: a start while it plays replaces the one playing.
  Mix_HaltMusic();
  if (m && Mix_PlayMusic(m, -1) != 0)
    log_.once("play " + asset, "music " + asset + " does not start (SDL_mixer: " + Mix_GetError() + ")");
}

SdlSound::Effect& SdlSound::effect(const std::string& asset) {
  auto it = effects_.find(asset);
  if (it != effects_.end()) return it->second;
  Effect e;
  const std::filesystem::path p = pathOf(asset);
  e.chunk = Mix_LoadWAV(p.string().c_str());
  if (!e.chunk) log_.once("effect " + asset, "effect " + p.string() + " cannot be played (SDL_mixer: " + Mix_GetError() + ")");
  // Each effect keeps one channel for itself; past the last channel they share them in turn.
  e.channel = static_cast<int>(effects_.size()) % kEffectChannels;
  return effects_.emplace(asset, e).first->second;
}

void SdlSound::playEffect(const std::string& asset) {
  if (!device_) return;
  Effect& e = effect(asset);
  if (!e.chunk) return;
  // Playing on the effect's own channel stops the copy still sounding there first.
  if (Mix_PlayChannel(e.channel, e.chunk, 0) < 0)
    log_.once("play " + asset, "effect " + asset + " does not start (SDL_mixer: " + Mix_GetError() + ")");
}

void SdlSound::stopAll() {
  playing_ = false;
  if (!device_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

}  // namespace tw
