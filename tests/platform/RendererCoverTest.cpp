// A picture hidden under an opaque picture above it is neither made nor painted, and leaving it
// out never changes a pixel: only a picture opaque in every pixel, unturned, fully shown and
// covering every output pixel of the one below hides it.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/Shot.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

std::string rectSvg(const std::string& attrs) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10' " + attrs + "/></svg>";
}

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu;
}

TEST(RendererCover, OnlyAPictureThatHidesEveryPixelLeavesTheOneBelowOut) {
  struct Case {
    std::string what, topArt;
    double x, y, w, h, rotation, alpha;
    bool hidden;
  };
  const Case cases[] = {
      {"opaque, the whole stage", "fill='#2040c0'", 0, 0, 1056, 620, 0, 1, true},
      {"opaque, past the stage's edges", "fill='#2040c0'", -50, -50, 1200, 700, 0, 1, true},
      {"half transparent clip", "fill='#2040c0'", 0, 0, 1056, 620, 0, 0.5, false},
      {"half transparent art", "fill='#2040c0' fill-opacity='0.5'", 0, 0, 1056, 620, 0, 1, false},
      {"rounded corners", "fill='#2040c0' rx='2'", 0, 0, 1056, 620, 0, 1, false},
      {"a strip of the lower one shows", "fill='#2040c0'", 0, 10, 1056, 620, 0, 1, false},
      {"turned, though it covers", "fill='#2040c0'", -200, -400, 1500, 1500, 1, 1, false},
  };
  for (const auto& c : cases) {
    test::TestStage s("cover");
    s.art("back.svg", rectSvg("fill='#c02020'"));
    s.art("top.svg", rectSvg(c.topArt));
    s.symbol(R"({"format":1,"symbol":"Back","art":[{"file":"back.svg","x":0,"y":0,"w":1056,"h":620}]})");
    s.symbol(R"({"format":1,"symbol":"Top","art":[{"file":"top.svg","x":0,"y":0,"w":10,"h":10}]})");
    s.symbol(R"({"format":1,"symbol":"Main","children":[{"name":"back","symbol":"Back"},{"name":"top","symbol":"Top"}]})");
    Clip& root = s.start("Main");
    Clip& top = root.child("top");
    top.x = c.x;
    top.y = c.y;
    top.scaleX = c.w / 10;
    top.scaleY = c.h / 10;
    top.rotation = c.rotation;
    top.alpha = c.alpha;

    ShotRenderer shots(std::filesystem::path(TARNWICK_SOURCE_DIR) / "assets/fonts", 1056, 620);
    SDL_Surface* leftOut = shots.render(s.rt().stage());
    ASSERT_NE(leftOut, nullptr) << shots.error();
    ASSERT_NE(shots.renderer(), nullptr);
    EXPECT_EQ(shots.renderer()->hiddenLastFrame(), c.hidden ? 1u : 0u) << c.what;
    EXPECT_EQ(shots.renderer()->paintedLastFrame(), c.hidden ? 1u : 2u) << c.what;
    if (c.hidden) {
      // Left out, yet every pixel is the top one's, up to the edges.
      EXPECT_EQ(pixelAt(leftOut, 528, 310), 0x2040c0u) << c.what;
      EXPECT_EQ(pixelAt(leftOut, 0, 0), 0x2040c0u) << c.what;
      EXPECT_EQ(pixelAt(leftOut, 1055, 619), 0x2040c0u) << c.what;
    }
  }
}

}  // namespace
}  // namespace tw
