// What the picture comparison lets through: noise passes, anything a person would see fails.
#include <gtest/gtest.h>

#include "tests/render/Pictures.h"

namespace tw::test {
namespace {

// A quarter-size stage of a soft gradient, like a room's wall.
Picture wall() {
  Picture p{264, 155, {}};
  // Levels run from 60 to 179, so the +1 and +20 of the cases below never wrap a byte.
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      for (int c = 0; c < 3; ++c) p.rgb.push_back(static_cast<std::uint8_t>(60 + (x + y + 40 * c) % 120));
  return p;
}

// Sets all three channels of a square to one level. Nothing is clipped, so the square has to lie
// inside the picture.
void paint(Picture& p, int x0, int y0, int side, std::uint8_t v) {
  for (int y = y0; y < y0 + side; ++y)
    for (int x = x0; x < x0 + side; ++x)
      for (int c = 0; c < 3; ++c) p.rgb[(static_cast<std::size_t>(y) * p.w + x) * 3 + c] = v;
}

TEST(PictureComparison, NoisePassesAndAnythingSeenFails) {
  struct Case {
    const char* what;
    void (*change)(Picture&);
    bool passes;
  };
  // The cases pull on both limits: one level everywhere gives a mean of 1 and passes, 20 levels on
  // a quarter of the bytes gives a mean of 5 and fails. The 4 x 4 icon adds only about 0.04 to the
  // mean, so its 16 far pixels have to fail it.
  const Case cases[] = {
      {"the same picture", [](Picture&) {}, true},
      {"every level one off (rounding)", [](Picture& p) { for (auto& v : p.rgb) v = static_cast<std::uint8_t>(v + 1); }, true},
      {"a wide faint layer missing", [](Picture& p) { for (std::size_t i = 0; i < p.rgb.size() / 4; ++i) p.rgb[i] = static_cast<std::uint8_t>(p.rgb[i] + 20); }, false},
      {"a text's edge hinted otherwise", [](Picture& p) { for (int x = 100; x < 140; ++x) p.rgb[(50u * p.w + x) * 3] ^= 0x10; }, true},
      {"a small icon missing (4 x 4)", [](Picture& p) { paint(p, 20, 20, 4, 0); }, false},
      {"a strip icon missing (12 x 12)", [](Picture& p) { paint(p, 5, 40, 12, 250); }, false},
      {"nothing drawn", [](Picture& p) { std::fill(p.rgb.begin(), p.rgb.end(), 0); }, false},
  };
  const Picture stored = wall();
  for (const auto& c : cases) {
    Picture drawn = stored;
    c.change(drawn);
    const Difference d = compare(drawn, stored);
    EXPECT_EQ(passes(d), c.passes) << c.what << ": mean " << d.meanLevels << ", far " << d.farPixels;
  }
  // compare() returns on the size alone, so the shorter buffer is never indexed with the larger
  // one's offsets.
  Picture smaller{10, 10, std::vector<std::uint8_t>(300, 0)};
  EXPECT_FALSE(passes(compare(smaller, stored))) << "another size";
}

}  // namespace
}  // namespace tw::test
