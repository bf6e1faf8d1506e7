// The damage between two frames is where they differ and no more: too little leaves old pixels
// (the pixel test of the kept frame catches that), too much paints the whole screen for a blink.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdl/Damage.h"

namespace tw {
namespace {

PaintedBox box(std::uint64_t key, int x0, int y0, int x1, int y1, bool exact = true) { return PaintedBox{key, {x0, y0, x1, y1}, exact}; }

TEST(Damage, IsWhatCameWentMovedOrChangedPlacesAndWhatACutWouldSpoil) {
  const PaintedBox back = box(1, 0, 0, 1000, 600);
  const PaintedBox a = box(2, 100, 100, 200, 200), aMoved = box(3, 110, 100, 210, 200);
  const PaintedBox b = box(4, 150, 150, 250, 250);  // overlaps a
  const PaintedBox far = box(5, 800, 400, 900, 500);
  const PaintedBox turned = box(6, 400, 100, 600, 300, false);  // comes out otherwise through a clip
  struct Case {
    std::string what;
    std::vector<PaintedBox> before, now;
    std::vector<PixelRect> covers;  // each lies in one damaged rect
    long long most;                 // pixels damaged at most
    bool whole;
  };
  const std::vector<Case> cases = {
      {"nothing changed", {back, a, far}, {back, a, far}, {}, 0, false},
      {"one picture moved", {back, a, far}, {back, aMoved, far}, {{100, 100, 210, 200}}, 110 * 100, false},
      {"one came, one went, far apart", {back, a}, {back, far}, {{100, 100, 200, 200}, {800, 400, 900, 500}}, 2 * 100 * 100, false},
      // Either one's box holds all that changed: where they overlap.
      {"two overlapping pictures changed places", {back, a, b, far}, {back, b, a, far}, {{150, 150, 200, 200}}, 100 * 100, false},
      {"a change reaching into a turned picture takes it whole", {back, turned, box(7, 350, 150, 420, 200)}, {back, turned},
       {{350, 100, 600, 300}}, 250 * 200, false},
      {"a change beside a turned picture leaves it alone", {back, turned, a}, {back, turned, aMoved}, {{100, 100, 210, 200}}, 110 * 100, false},
      {"the backdrop changed: everything", {back, a}, {box(9, 0, 0, 1000, 600), a}, {{0, 0, 1000, 600}}, 1000 * 600, true},
      {"a picture past the output's edge is cut to it", {back}, {back, box(10, 950, 550, 1100, 700)}, {{950, 550, 1000, 600}}, 50 * 50, false},
  };
  for (const auto& c : cases) {
    const Damage d = damageBetween(c.before, c.now, 1000, 600);
    EXPECT_EQ(d.whole, c.whole) << c.what;
    long long area = 0;
    for (const auto& r : d.rects) area += r.area();
    EXPECT_LE(area, c.most) << c.what;
    for (const auto& want : c.covers) {
      const bool covered = std::any_of(d.rects.begin(), d.rects.end(), [&](const PixelRect& r) { return r.holds(want); });
      EXPECT_TRUE(covered) << c.what << ": " << want.x0 << "," << want.y0 << " - " << want.x1 << "," << want.y1 << " not repainted";
    }
  }
}

TEST(Damage, ANewSceneOfManyPicturesIsPaintedWhole) {
  std::vector<PaintedBox> before, now;
  for (int i = 0; i < 2 * kMaxEdits; ++i) {
    before.push_back(box(static_cast<std::uint64_t>(i), i, 0, i + 1, 1));
    now.push_back(box(static_cast<std::uint64_t>(i + 100000), i, 0, i + 1, 1));
  }
  const Damage d = damageBetween(before, now, 1000, 600);
  EXPECT_TRUE(d.whole);
  ASSERT_EQ(d.rects.size(), 1u);
  EXPECT_EQ(d.rects[0], (PixelRect{0, 0, 1000, 600}));
}

}  // namespace
}  // namespace tw
