// Sound in the browser through WebAudio: the looping music as one copy, short effects beside it.
// Browsers keep audio silent until the first tap, so the page starts its AudioContext on the first
// pointer-down and then plays what the game asked for so far (the music from its start).
// Each sound is fetched once by its path beside the page, as Ogg Vorbis or, where the browser
// cannot play Vorbis, as the MP3 copy the build makes of it.
// Depends on emscripten (EM_JS) and the page's TarnwickWeb object.
#pragma once

#include <string>

#include "platform/Sound.h"

namespace tw {

class WebSound : public Sound {
 public:
  void playMusic(const std::string& asset) override;
  void playEffect(const std::string& asset) override;
  void stopAll() override;
  bool musicPlaying() const override { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace tw
