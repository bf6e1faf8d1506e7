// puzzlemovedog: five presses, each inside its stage's window of the running animation.
#include <gtest/gtest.h>

#include "rooms/level2/Room2Puzzles.h"
#include "tests/puzzles/PuzzleStage.h"

namespace tw::test::puzzle {
namespace {

// Lets the animation run on by itself until it shows frame f.
void runTo(PuzzleStage& s, int f) {
  for (int i = 0; i < 10000 && s.frameOf("a1") != f; ++i) s.wait(1);
  ASSERT_EQ(s.frameOf("a1"), f);
}

bool lit(PuzzleStage& s, int mark) {
  const auto& g = s.part("a1.t.c" + std::to_string(mark)).glow;
  return g && g->color == 13434828 && g->blur == 7 && g->strength == 7;
}

TEST(TimingPuzzleTest, EachStageTakesOnlyItsOwnWindowEdgesIncluded) {
  struct Row {
    std::vector<int> outside;
    int first, last;  // the window's edges, both inside it
    int mark;
  };
  // Stage 1 also ignores a press in stage 3's window.
  const std::vector<Row> rows{
      {{13, 34, 100}, 14, 33, 1}, {{121, 1}, 122, 138, 5}, {{95, 111}, 96, 110, 4}, {{40, 59}, 41, 58, 2}, {{68, 84}, 69, 83, 3}};
  // Played twice: once pressing each window on its first frame, once on its last.
  for (bool onFirst : {true, false}) {
    SCOPED_TRACE(onFirst ? "on the first frames" : "on the last frames");
    PuzzleStage s;
    s.visit("dog");
    s.wait(300);
    Clip& a1 = s.part("a1");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int stage = int(i) + 1;
      SCOPED_TRACE(stage);
      for (int f : rows[i].outside) {
        a1.gotoAndStop(f);
        s.tap("button");
        EXPECT_EQ(s.frameOf("s1"), stage);
        EXPECT_FALSE(lit(s, rows[i].mark));
      }
      a1.gotoAndStop(onFirst ? rows[i].first : rows[i].last);
      s.tap("button");
      EXPECT_TRUE(lit(s, rows[i].mark));
      EXPECT_EQ(s.frameOf("s1"), std::min(stage + 1, 5));
    }
    EXPECT_TRUE(s.puzzle<puzzlemovedog>().solved);
  }
}

TEST(TimingPuzzleTest, APressInTheFirst300msDoesNothing) {
  PuzzleStage s;
  s.visit("dog");
  s.part("a1").gotoAndStop(20);
  s.wait(299);
  s.tap("button");
  EXPECT_EQ(s.frameOf("s1"), 1);
  s.wait(1);
  s.tap("button");
  EXPECT_EQ(s.frameOf("s1"), 2);
}

TEST(TimingPuzzleTest, TheFiveWindowsOnTheRunningAnimationSolveIt) {
  PuzzleStage s;
  s.visit("dog");
  s.wait(300);
  // The dog's stages as the design gives them: a1's frames and the mark each one lights.
  const TimingWindow windows[] = {{14, 33, 1}, {122, 138, 5}, {96, 110, 4}, {41, 58, 2}, {69, 83, 3}};
  for (const auto& w : windows) {
    runTo(s, w.from);
    EXPECT_FALSE(s.puzzle<puzzlemovedog>().solved);
    s.tap("button");
    EXPECT_TRUE(lit(s, w.mark)) << w.mark;
  }
  EXPECT_EQ(s.frameOf("s1"), 5);
  EXPECT_TRUE(s.puzzle<puzzlemovedog>().solved);
  EXPECT_TRUE(s.flag("openanimals"));
  EXPECT_EQ(s.room().child("catpuz").currentFrame(), 3);
  EXPECT_EQ(s.root().ads, std::vector<std::int64_t>{s.rt().now()});
  EXPECT_FALSE(s.part("button").buttonMode);
  EXPECT_TRUE(s.part("a1").isPlaying());
  s.tap("button");
  EXPECT_EQ(s.root().ads.size(), 1u);
}

}  // namespace
}  // namespace tw::test::puzzle
