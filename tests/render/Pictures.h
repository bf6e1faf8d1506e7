// Stored pictures: the stage drawn by the real renderer (the driver's shots), brought down to a
// quarter of its size and compared with a PNG kept under tests/render/pictures/. Font hinting and
// rounding move a few levels here and there; a missing layer, a wrong frame or a picture not
// drawn at all moves many pixels a long way, and fails.
//
// TARNWICK_UPDATE_PICTURES=1 (scripts/update-pictures) writes the pictures instead of comparing,
// after a deliberate change of the art. A failed comparison leaves what was drawn and a map of
// the differences in the build folder (picture-diffs/) to look at.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/Clip.h"
#include "platform/sdl/Shot.h"

namespace tw::test {

// Three bytes a pixel, row after row.
struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgb;
};

// Each block of 4 x 4 pixels averaged into one.
Picture quarterOf(const SDL_Surface& full);
bool readPng(const std::filesystem::path& file, Picture& out, std::string* error);
bool writePng(const Picture& p, const std::filesystem::path& file, std::string* error);

struct Difference {
  double meanLevels = 0;   // mean difference of a channel, in levels of 255
  int farPixels = 0;       // pixels with a channel more than kFarLevels away
  bool sameSize = true;
};
Difference compare(const Picture& a, const Picture& b);

// What passes: noise, not a change anyone would see.
inline constexpr int kFarLevels = 64;
inline constexpr double kMaxMeanLevels = 1.5;
inline constexpr int kMaxFarPixels = 12;
bool passes(const Difference& d);

// One set of stored pictures (a room, the screens): checks or rewrites each picture taken, and at
// the end reports stored pictures nothing took (a scene gone, or one the script no longer reaches).
class PictureBook {
 public:
  explicit PictureBook(std::string prefix);
  ~PictureBook();
  PictureBook(const PictureBook&) = delete;
  PictureBook& operator=(const PictureBook&) = delete;

  // Draws the stage and checks it against the stored picture `name` (a gtest failure otherwise).
  void take(const Clip& stage, const std::string& name);
  bool has(const std::string& name) const { return taken_.count(name) > 0; }
  // Fails for every stored picture of this book that was not taken; in update mode removes them.
  void finish();

  static bool updating();
  static std::filesystem::path storeDir();

 private:
  std::string prefix_;
  ShotRenderer shots_;
  std::set<std::string> taken_;
};

}  // namespace tw::test
