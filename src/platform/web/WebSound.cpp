/*
 * Forwards sound requests to the page and keeps playing_ as the game's own note of the music:
 * playMusic sets it, stopAll clears it, and effects leave it alone.
 */
#include "platform/web/WebSound.h"

#include <emscripten.h>

namespace tw {
namespace {
EM_JS(void, tw_play_music, (const char* asset), { TarnwickWeb.playMusic(UTF8ToString(asset)); });
EM_JS(void, tw_play_effect, (const char* asset), { TarnwickWeb.playEffect(UTF8ToString(asset)); });
EM_JS(void, tw_stop_sounds, (), { TarnwickWeb.stopSounds(); });
}  // namespace

void WebSound::playMusic(const std::string& asset) {
  // Records the request, not what is audible.
  playing_ = true;
  tw_play_music(asset.c_str());
}

void WebSound::playEffect(const std::string& asset) { tw_play_effect(asset.c_str()); }

void WebSound::stopAll() {
  playing_ = false;
  tw_stop_sounds();
}

}  // namespace tw
