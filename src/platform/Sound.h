// Sound as the game uses it: one looping music track that plays as a single copy, and stop all.
#pragma once

#include <string>

namespace tw {

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts the track from its beginning, looped. A start while it plays replaces it: never two copies.
  virtual void playMusic(const std::string& asset) = 0;
  virtual void stopAll() = 0;
  virtual bool musicPlaying() const = 0;
};

// No audio device: keeps the state, so tests and the script driver can see what would be heard.
class SilentSound : public Sound {
 public:
  void playMusic(const std::string& asset) override {
    track_ = asset;
    playing_ = true;
    ++starts_;
  }
  void stopAll() override { playing_ = false; }
  bool musicPlaying() const override { return playing_; }
  const std::string& track() const { return track_; }
  int starts() const { return starts_; }

 private:
  std::string track_;
  bool playing_ = false;
  int starts_ = 0;
};

}  // namespace tw
