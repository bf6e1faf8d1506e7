// Sound on the desktop through SDL2_mixer: one music track (OGG) that loops from its start as a
// single copy, short effects (OGG) each on a mixer channel of its own, so that a second start of
// one effect replaces the first and never cuts another effect or the music, and stop all.
// Tracks and effects are loaded once, when first played, and kept. Without an audio device, or with a
// track that cannot be read, it carries on silently after one line on the log; musicPlaying()
// still answers what the game asked for, as the silent sound of the tests does.
// Limits: as many effects as mixer channels it allocates (kEffectChannels); one audio device,
// opened at construction.
// Depends on SDL2 (audio subsystem) and SDL2_mixer with OGG support.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "platform/Sound.h"
#include "platform/sdl/OnceLog.h"

namespace tw {

class SdlSound : public Sound {
 public:
  // assetRoot: where relative track names are found; empty, they are taken as they stand.
  explicit SdlSound(std::ostream& log = std::cerr, std::filesystem::path assetRoot = {});
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  static constexpr int kEffectChannels = 24;

  void playMusic(const std::string& asset) override;
  void playEffect(const std::string& asset) override;
  void stopAll() override;
  bool musicPlaying() const override { return playing_; }
  bool hasDevice() const { return device_; }

 private:
  Mix_Music* track(const std::string& asset);
  std::filesystem::path pathOf(const std::string& asset) const;
  struct Effect {
    Mix_Chunk* chunk = nullptr;  // null: could not be loaded
    int channel = -1;
  };
  Effect& effect(const std::string& asset);

  OnceLog log_;
  std::filesystem::path root_;
  bool audio_ = false, device_ = false;
  bool playing_ = false;
  std::map<std::string, Mix_Music*> tracks_;  // null: could not be loaded
  std::map<std::string, Effect> effects_;
};

}  // namespace tw
