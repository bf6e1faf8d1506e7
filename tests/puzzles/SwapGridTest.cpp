// The swap grid kind: room 2's shuffled grids and a grid with a prescribed sequence of swaps.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/puzzles/PuzzleStage.h"

namespace tw::test::puzzle {
namespace {

std::vector<int> faces(PuzzleStage& s, int n) {
  std::vector<int> f;
  for (int k = 1; k <= n; ++k) f.push_back(s.frameOf("s" + std::to_string(k)));
  return f;
}

// Swaps each face k onto tile k, the last press being the second of a pair.
void putInOrder(PuzzleStage& s) {
  for (int k = 1; k <= 9; ++k) {
    auto f = faces(s, 9);
    if (f[k - 1] == k) continue;
    const int j = int(std::find(f.begin(), f.end(), k) - f.begin()) + 1;
    s.tap("s" + std::to_string(k));
    s.tap("s" + std::to_string(j));
  }
}

TEST(SwapGridTest, TheGameShuffleDealsTheTilesAMomentAfterTheGridAppears) {
  // What seed 11 deals on the first two visits: the first 18 numbers of mt19937_64 seeded with 11,
  // cut to 53 bits, through the shuffle's rounding rule (worked out apart from the game's code).
  const std::vector<std::vector<int>> known = {{2, 7, 4, 6, 1, 5, 9, 8, 3}, {8, 3, 2, 7, 5, 4, 6, 1, 9}};
  PuzzleStage s(11);
  for (const auto& deal : known) {
    s.visit("b1");
    EXPECT_TRUE(s.puzzle<SwapGrid>().genarr.empty());
    EXPECT_FALSE(s.part("s1").buttonMode);
    s.wait(0);
    // Each visit deals afresh, from the runtime's seeded source.
    EXPECT_EQ(s.puzzle<SwapGrid>().genarr, deal);
    EXPECT_EQ(faces(s, 9), deal);
    EXPECT_TRUE(s.part("s9").buttonMode);
  }
}

TEST(SwapGridTest, TheFirstPressOnlyRemembersTheSecondSwapsExactlyThoseTwo) {
  PuzzleStage s;
  s.visit("b2");
  s.wait(0);
  auto before = faces(s, 9);
  s.tap("s1");
  EXPECT_EQ(faces(s, 9), before);
  EXPECT_EQ(s.host.run("expect room.puzzle.count true"), "ok");
  s.tap("s1");
  EXPECT_EQ(faces(s, 9), before);
  EXPECT_EQ(s.host.run("expect room.puzzle.count false"), "ok");
  s.tap("s2");
  s.tap("s5");
  std::swap(before[1], before[4]);
  EXPECT_EQ(faces(s, 9), before);
}

struct GridCase {
  const char* scene;
  const char* gate;
  const char* flag;
};

TEST(SwapGridTest, AnOrderMadeUnderAClosedGateIsTakenByAnyOnePressOnceItOpens) {
  for (const GridCase& c : {GridCase{"b1", "ph12", "openhouse"}, GridCase{"b2", "ph13", "openred"}}) {
    SCOPED_TRACE(c.scene);
    PuzzleStage s;
    s.visit(c.scene);
    s.wait(0);
    putInOrder(s);
    EXPECT_EQ(faces(s, 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(s.puzzle<SwapGrid>().solved);
    EXPECT_TRUE(s.root().ads.empty());
    s.set({c.gate});
    s.tap("s7");  // the first press of a pair, changing nothing
    const std::int64_t solved = s.rt().now();
    EXPECT_TRUE(s.puzzle<SwapGrid>().solved);
    EXPECT_EQ(s.root().ads, std::vector<std::int64_t>{solved});
    s.wait(299);
    EXPECT_FALSE(s.flag(c.flag));
    EXPECT_TRUE(s.room().scenes.empty());
    s.wait(1);
    EXPECT_TRUE(s.flag(c.flag));
    ASSERT_EQ(s.room().scenes.size(), 1u);
    EXPECT_EQ(s.room().scenes[0], std::make_pair(std::string("s4"), solved + 300));
    // The tiles are dead: presses neither remember nor swap.
    s.tap("s1");
    s.tap("s2");
    EXPECT_EQ(faces(s, 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(s.part("s1").buttonMode);
  }
}

TEST(SwapGridTest, APrescribedSequenceStartsOverOnAnyOtherPairAndSolvesOnlyAtItsEnd) {
  PuzzleStage s;
  s.visit("sequence");
  s.wait(0);
  EXPECT_EQ(faces(s, 3), (std::vector<int>{1, 2, 3}));
  s.tap("s2");  // step 1 is s1 with s2, in either order
  s.tap("s1");
  EXPECT_EQ(faces(s, 3), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(s.puzzle<SwapGrid>().cnt, 1);
  s.tap("s3");  // the same tile twice is a wrong pair too
  s.tap("s3");
  EXPECT_EQ(faces(s, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.puzzle<SwapGrid>().cnt, 0);
  s.tap("s1");
  s.tap("s3");  // a wrong pair swaps, then puts everything back
  EXPECT_EQ(faces(s, 3), (std::vector<int>{1, 2, 3}));

  // The whole sequence with the gate still closed: on target, and nothing opens.
  s.tap("s1");
  s.tap("s2");
  s.tap("s3");
  s.tap("s2");
  EXPECT_EQ(faces(s, 3), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(s.puzzle<SwapGrid>().cnt, 2);
  EXPECT_FALSE(s.puzzle<SwapGrid>().solved);
  s.set({"ph1"});
  s.tap("s1");
  EXPECT_TRUE(s.puzzle<SwapGrid>().solved);
  s.wait(300);
  EXPECT_TRUE(s.flag("opentest"));
  ASSERT_EQ(s.room().scenes.size(), 1u);
  EXPECT_EQ(s.room().scenes[0].first, "s9");
}

}  // namespace
}  // namespace tw::test::puzzle
