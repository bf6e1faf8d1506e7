// Sound as the game uses it: one looping music track that plays as a single copy, short effects
// that play one copy of each at a time, and stop all.
#pragma once

#include <string>
#include <vector>

namespace tw {

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts the track from its beginning, looped. A start while it plays replaces it: never two copies.
  virtual void playMusic(const std::string& asset) = 0;
  // Plays a short effect once, beside the music (which it never touches). A second start of the
  // same effect while it still sounds replaces it, so a burst of taps never piles copies up.
  // A backend without effects plays none.
  virtual void playEffect(const std::string& asset) { (void)asset; }
  // The music and every effect.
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
  void playEffect(const std::string& asset) override { effects_.push_back(asset); }
  void stopAll() override {
    playing_ = false;
    ++stops_;
  }
  bool musicPlaying() const override { return playing_; }
  const std::string& track() const { return track_; }
  int starts() const { return starts_; }
  int stops() const { return stops_; }
  // Every effect started so far, in order, as the asset names it was given.
  const std::vector<std::string>& effects() const { return effects_; }
  void clearEffects() { effects_.clear(); }

 private:
  std::string track_;
  std::vector<std::string> effects_;
  bool playing_ = false;
  int starts_ = 0, stops_ = 0;
};

}  // namespace tw
