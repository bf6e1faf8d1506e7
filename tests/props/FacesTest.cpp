// Tiles that show faces: a fresh draw of the game's shuffle each time their frame is shown, or
// fixed faces.
#include <gtest/gtest.h>

#include "platform/RandomSource.h"
#include "puzzles/randomNumber.h"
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
  std::vector<std::vector<int>> seen;
  // The draw the prop must show: the same shuffle from a copy of the seeded source.
  auto expected = [this] {
    RandomSource copy = s.rt().platform().random;
    return randomNumber::generateRandom(1, 9, copy);
  };
  seen.push_back(expected());
  enter("s7");
  Clip& tiles = prop("tiles");
  expectFaces(tiles, seen.back(), "on entry");
  for (int showing = 2; showing <= 4; ++showing) {
    for (int k = 1; k <= 9; ++k) tiles.child("s" + std::to_string(k)).buttonMode = true;
    seen.push_back(expected());
    tiles.gotoAndStop(1);
    expectFaces(tiles, seen.back(), "on showing " + std::to_string(showing));
  }
  bool allAlike = true;
  for (const auto& d : seen) allAlike = allAlike && d == seen[0];
  EXPECT_FALSE(allAlike);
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
