// Tiles that show faces: a fresh draw of the game's shuffle each time their frame is shown, or
// fixed faces.
#include <gtest/gtest.h>

#include "platform/RandomSource.h"
#include "tests/props/PropTest.h"

namespace tw::test {
namespace {

void expectFaces(Clip& tiles, const std::vector<int>& faces, const std::string& when) {
  ASSERT_EQ(faces.size(), 9u);
  for (int k = 1; k <= 9; ++k) {
    Clip& tile = tiles.child("s" + std::to_string(k));
    EXPECT_EQ(tile.currentFrame(), faces[static_cast<std::size_t>(k) - 1]) << "tile s" << k << " " << when;
    EXPECT_FALSE(tile.buttonMode) << "tile s" << k << " " << when;
    EXPECT_FALSE(tile.isPlaying()) << "tile s" << k << " " << when;
  }
}

TEST_F(PropTest, RandomFacesAreDrawnAnewEachTimeTheirFrameIsShown) {
  // What the stage's seed 7 deals on four showings: the first 36 numbers of mt19937_64 seeded with
  // 7, cut to 53 bits, through the shuffle's rounding rule (worked out apart from the game's code).
  const std::vector<std::vector<int>> known = {
      {7, 9, 2, 6, 3, 1, 8, 5, 4}, {7, 6, 5, 3, 2, 8, 4, 9, 1}, {8, 3, 6, 2, 1, 4, 5, 7, 9}, {4, 7, 6, 5, 1, 3, 8, 2, 9}};
  enter("s7");
  Clip& tiles = prop("tiles");
  expectFaces(tiles, known[0], "on entry");
  for (std::size_t showing = 1; showing < known.size(); ++showing) {
    for (int k = 1; k <= 9; ++k) tiles.child("s" + std::to_string(k)).buttonMode = true;
    tiles.gotoAndStop(1);
    expectFaces(tiles, known[showing], "on showing " + std::to_string(showing + 1));
  }
}

TEST_F(PropTest, FixedFacesDrawNothing) {
  enter("s7");
  RandomSource before = s.rt().platform().random;
  prop("tiles").gotoAndStop(2);
  expectFaces(prop("tiles"), {9, 8, 7, 6, 5, 4, 3, 2, 1}, "on frame 2");
  EXPECT_EQ(s.rt().platform().random.next(), before.next());  // the source was not drawn from
}

}  // namespace
}  // namespace tw::test
