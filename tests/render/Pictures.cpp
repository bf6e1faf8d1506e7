/*
 * Checks rendered stages against stored PNGs, both at a quarter of the full width and height.
 * take() renders, shrinks, loads the stored picture and compares; a mismatch fails the test, or
 * rewrites the PNG in update mode. Each name taken is remembered, and finish() treats stored files
 * of the same prefix that were not taken as stale, so it has to run after the last take().
 */
#include "tests/render/Pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace tw::test {

// Averages each 4 x 4 block into one pixel; columns or rows left over past a multiple of 4 are
// dropped. The caller holds the surface lock.
Picture quarterOf(const SDL_Surface& full) {
  Picture p;
  p.w = full.w / 4;
  p.h = full.h / 4;
  p.rgb.assign(static_cast<std::size_t>(p.w) * p.h * 3, 0);
  // The shot's surface is ARGB8888.
  const auto* base = static_cast<const std::uint8_t*>(full.pixels);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      unsigned sum[3] = {0, 0, 0};
      for (int dy = 0; dy < 4; ++dy) {
        // The pitch counts bytes and may include padding, so the row is found on the byte pointer
        // before the cast to pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y * 4 + dy) * full.pitch);
        for (int dx = 0; dx < 4; ++dx) {
          std::uint32_t v = row[x * 4 + dx];
          sum[0] += (v >> 16) & 0xFF;
          sum[1] += (v >> 8) & 0xFF;
          sum[2] += v & 0xFF;
        }
      }
      // Adding 8 rounds to the nearest level: a sum of 24 (1.5 on average) gives 2, 23 gives 1.
      // The largest sum, 4080, still gives 255.
      for (int c = 0; c < 3; ++c) p.rgb[(static_cast<std::size_t>(y) * p.w + x) * 3 + c] = static_cast<std::uint8_t>((sum[c] + 8) / 16);
    }
  return p;
}

namespace {
struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;
}  // namespace

// The output is touched only once loading and converting have both succeeded; error may be null.
bool readPng(const std::filesystem::path& file, Picture& out, std::string* error) {
  SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) {
    if (error) *error = std::string("cannot read ") + file.string() + " (" + IMG_GetError() + ")";
    return false;
  }
  // Whatever format the PNG has, this yields the R, G, B byte order that Picture uses.
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) {
    if (error) *error = std::string("cannot convert ") + file.string() + " (" + SDL_GetError() + ")";
    return false;
  }
  out.w = rgb->w;
  out.h = rgb->h;
  out.rgb.resize(static_cast<std::size_t>(out.w) * out.h * 3);
  // Copied row by row because SDL may pad its rows, while Picture's are packed.
  for (int y = 0; y < out.h; ++y)
    std::memcpy(out.rgb.data() + static_cast<std::size_t>(y) * out.w * 3, static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::size_t>(y) * rgb->pitch,
                static_cast<std::size_t>(out.w) * 3);
  return true;
}

bool writePng(const Picture& p, const std::filesystem::path& file, std::string* error) {
  // SDL wants a writable pointer and does not copy the pixels, so this buffer is declared before
  // the surface and outlives it.
  std::vector<std::uint8_t> pixels = p.rgb;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), p.w, p.h, 24, p.w * 3, SDL_PIXELFORMAT_RGB24));
  if (!s || IMG_SavePNG(s.get(), file.string().c_str()) != 0) {
    if (error) *error = std::string("cannot write ") + file.string() + " (" + IMG_GetError() + ")";
    return false;
  }
  return true;
}

// The mean is taken over channel bytes, while a pixel counts as far once, by its most different
// channel. Both pictures must hold w * h * 3 bytes.
Difference compare(const Picture& a, const Picture& b) {
  Difference d;
  if (a.w != b.w || a.h != b.h) {
    d.sameSize = false;
    return d;
  }
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
    int far = 0;
    for (int c = 0; c < 3; ++c) {
      int diff = std::abs(int(a.rgb[i + c]) - int(b.rgb[i + c]));
      total += static_cast<std::uint64_t>(diff);
      far = std::max(far, diff);
    }
    if (far > kFarLevels) ++d.farPixels;
  }
  d.meanLevels = a.rgb.empty() ? 0 : double(total) / double(a.rgb.size());
  return d;
}

// Both limits are inclusive. The mean catches faint changes over a wide area, the far count small
// strong ones that the mean would drown.
bool passes(const Difference& d) { return d.sameSize && d.meanLevels <= kMaxMeanLevels && d.farPixels <= kMaxFarPixels; }

namespace {

// Where a failed picture is left: what was drawn beside the stored one, and the difference
// (bright where far apart).
void leaveForALook(const std::string& name, const Picture& drawn, const Picture& stored) {
  auto dir = std::filesystem::current_path() / "picture-diffs";
  std::filesystem::create_directories(dir);
  writePng(drawn, dir / (name + ".drawn.png"), nullptr);
  // Without equal sizes the bytes do not pair up, so only the drawn picture is left.
  if (drawn.w != stored.w || drawn.h != stored.h) return;
  Picture map = drawn;
  // Differences are magnified four times: 16 levels show as 64, and 64 or more as full brightness.
  for (std::size_t i = 0; i < map.rgb.size(); ++i)
    map.rgb[i] = static_cast<std::uint8_t>(std::min(255, 4 * std::abs(int(drawn.rgb[i]) - int(stored.rgb[i]))));
  writePng(map, dir / (name + ".diff.png"), nullptr);
}

}  // namespace

PictureBook::PictureBook(std::string prefix)
    : prefix_(std::move(prefix)), shots_(std::filesystem::path(TARNWICK_SOURCE_DIR) / "assets/fonts") {}

PictureBook::~PictureBook() = default;

// Unset, empty and "0" mean off; any other value turns updating on, even "no".
bool PictureBook::updating() {
  const char* v = std::getenv("TARNWICK_UPDATE_PICTURES");
  return v && *v && std::string(v) != "0";
}

std::filesystem::path PictureBook::storeDir() { return std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/render/pictures"; }

void PictureBook::take(const Clip& stage, const std::string& name) {
  const std::string file = prefix_ + "_" + name;
  // The name is recorded before rendering, so a picture that fails later is not also reported by
  // finish() as never drawn.
  if (!taken_.insert(name).second) {
    ADD_FAILURE() << "the picture " << file << " is taken twice";
    return;
  }
  SDL_Surface* surface = shots_.render(stage);
  ASSERT_NE(surface, nullptr) << shots_.error();
  ASSERT_EQ(SDL_LockSurface(surface), 0);
  Picture drawn = quarterOf(*surface);
  SDL_UnlockSurface(surface);
  const auto path = storeDir() / (file + ".png");
  std::string error;
  Picture stored;
  // A missing file leaves the error empty, an unreadable one fills it; both count as having no
  // stored picture, and update mode writes a new one.
  const bool have = std::filesystem::exists(path) && readPng(path, stored, &error);
  if (updating()) {
    // A picture that still passes is kept as it is, so noise never churns the stored ones.
    if (have && passes(compare(drawn, stored))) return;
    std::filesystem::create_directories(storeDir());
    EXPECT_TRUE(writePng(drawn, path, &error)) << error;
    return;
  }
  if (!have) {
    ADD_FAILURE() << "no stored picture " << file << ".png (a new scene? run scripts/update-pictures): " << error;
    leaveForALook(file, drawn, stored);
    return;
  }
  const Difference d = compare(drawn, stored);
  if (!passes(d)) {
    ADD_FAILURE() << file << " is not drawn as stored: " << (d.sameSize ? "" : "another size; ") << "mean difference " << d.meanLevels
                  << " levels, " << d.farPixels << " pixels far apart (what was drawn and the difference are in picture-diffs/; "
                  << "after a deliberate change of the art run scripts/update-pictures)";
    leaveForALook(file, drawn, stored);
  }
}

void PictureBook::finish() {
  if (!std::filesystem::is_directory(storeDir())) return;
  for (const auto& entry : std::filesystem::directory_iterator(storeDir())) {
    const std::string file = entry.path().filename().string();
    // The underscore keeps prefix "room1" from claiming "room10_a.png".
    if (file.rfind(prefix_ + "_", 0) != 0 || entry.path().extension() != ".png") continue;
    // With prefix "room2", "room2_s4.png" gives "s4", the form in which take() recorded it.
    const std::string name = entry.path().stem().string().substr(prefix_.size() + 1);
    if (taken_.count(name)) continue;
    if (updating()) std::filesystem::remove(entry.path());
    else ADD_FAILURE() << "the stored picture " << file << " was not drawn: nothing reaches it now (run scripts/update-pictures)";
  }
}

}  // namespace tw::test
