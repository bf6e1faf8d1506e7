// puzzleb5: four pairs of colour phases, made by pressing tiles while they show them.
#include <gtest/gtest.h>

#include "platform/Cues.h"
#include "rooms/level2/Room2Puzzles.h"
#include "tests/puzzles/PuzzleStage.h"

namespace tw::test::puzzle {
namespace {

const std::vector<std::string> kPots{"use3", "use4", "use5", "use6"};

std::string tile(int k) { return "s" + std::to_string(k); }
int colourFrame(PuzzleStage& s, int k) { return s.frameOf(tile(k) + ".s"); }

TEST(ColourPairsTest, NoTileRespondsBeforeTheFourPotsOrOnceSolvedAndThePotsCountFromTheNextVisit) {
  struct Case {
    std::vector<std::string> flags;
    std::string late;  // set while the puzzle shows
    bool armedNextVisit;
  };
  std::vector<Case> cases;
  for (const auto& missing : kPots) {
    Case c{{}, missing, true};
    for (const auto& p : kPots)
      if (p != missing) c.flags.push_back(p);
    cases.push_back(c);
  }
  cases.push_back(Case{{"use3", "use4", "use5", "use6", "opencolors"}, "use6", false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.late);
    PuzzleStage s;
    s.set(c.flags);
    s.visit("b5");
    s.wait(0);
    s.tap(tile(1));
    s.wait(500);
    EXPECT_FALSE(s.puzzle<puzzleb5>().armed);
    EXPECT_FALSE(s.puzzle<puzzleb5>().count);
    // an unarmed puzzle holds its colours still, each tile on the colour it starts from, not
    // one colour on all eight
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(colourFrame(s, k), room2ColourPairs().startFrames[std::size_t(k)]) << k;
    s.set({c.late});
    s.tap(tile(1));
    EXPECT_FALSE(s.puzzle<puzzleb5>().count);
    s.visit("b5");
    s.wait(0);
    EXPECT_EQ(s.puzzle<puzzleb5>().armed, c.armedNextVisit);
  }
}

TEST(ColourPairsTest, TheTilesStartOnTheFourPhasesTwiceOverAndKeepCycling) {
  PuzzleStage s;
  s.set(kPots);
  s.visit("b5");
  s.wait(0);
  std::vector<int> start;
  for (int k = 1; k <= 8; ++k) start.push_back(colourFrame(s, k));
  EXPECT_EQ(start, (std::vector<int>{1, 21, 41, 61, 1, 21, 41, 61}));
  s.wait(2700);  // 81 frames: round the loop and one on
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(colourFrame(s, k), start[std::size_t(k - 1)] + 1) << k;
}

TEST(ColourPairsTest, AWrongSecondTileReleasesTheFirstAndAPairCountsOnlyInItsOrder) {
  PuzzleStage s;
  s.set(kPots);
  s.visit("b5");
  s.wait(0);
  s.tap(tile(1));  // phase 1 begins pair 1: the tile holds its colour and takes no presses
  const int held = colourFrame(s, 1);
  s.wait(200);
  EXPECT_EQ(colourFrame(s, 1), held);
  EXPECT_FALSE(s.part(tile(1)).buttonMode);
  s.tap(tile(2));  // phase 2 after phase 1 is no pair
  EXPECT_TRUE(s.part(tile(1)).buttonMode);
  s.wait(100);
  EXPECT_NE(colourFrame(s, 1), held);
  // Phase 3 then phase 1 is pair 1 the wrong way round.
  s.tap(tile(3));
  s.tap(tile(1));
  EXPECT_EQ(s.puzzle<puzzleb5>().pairs, (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(s.part(tile(3)).buttonMode);
}

TEST(ColourPairsTest, AMadePairGlowsOnBothTilesAndAWrongOneShakesBoth) {
  struct Case {
    int first, second;  // at the start: phases 1 and 3 make pair 1, phases 1 and 2 make none
    bool made;
  } const cases[] = {{1, 3, true}, {1, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    PuzzleStage s;
    s.set(kPots);
    s.visit("b5");
    s.wait(0);
    s.tap(tile(c.first));
    s.tap(tile(c.second));
    for (int k : {c.first, c.second}) {
      Clip& t = s.part(tile(k));
      EXPECT_EQ(t.glow.has_value(), c.made) << k;
      EXPECT_EQ(s.rt().cues().shaking(t), !c.made) << k;
    }
    s.wait(ColourPairs::kPairGlowMs + 50);
    EXPECT_FALSE(s.part(tile(c.first)).glow.has_value());  // the glow is an answer, not a state
  }
}

TEST(ColourPairsTest, TheFourPairsSolveItWithTheFlagTheSceneAndTheAdAtOnce) {
  PuzzleStage s;
  s.set(kPots);
  s.visit("b5");
  s.wait(0);
  s.tap(tile(1));  // phase 1, then phase 3: pair 1
  s.tap(tile(3));
  EXPECT_EQ(s.puzzle<puzzleb5>().pairs, (std::vector<bool>{true, false, false, false}));
  // A made pair does not count again, and its phase no longer holds a first tile.
  s.tap(tile(5));
  EXPECT_TRUE(s.part(tile(5)).buttonMode);
  s.tap(tile(7));
  EXPECT_EQ(s.puzzle<puzzleb5>().pairs, (std::vector<bool>{true, false, false, false}));
  s.tap(tile(4));  // phase 4 then phase 2: pair 2
  s.tap(tile(2));
  s.tap(tile(7));  // phase 3 then phase 4: pair 3
  s.tap(tile(8));
  EXPECT_TRUE(s.root().ads.empty());
  EXPECT_FALSE(s.flag("opencolors"));
  s.tap(tile(6));  // phase 2 then phase 1: pair 4
  s.tap(tile(5));
  EXPECT_TRUE(s.puzzle<puzzleb5>().solved);
  EXPECT_TRUE(s.flag("opencolors"));
  EXPECT_EQ(s.root().ads, std::vector<std::int64_t>{s.rt().now()});
  ASSERT_EQ(s.room().scenes.size(), 1u);
  EXPECT_EQ(s.room().scenes[0], std::make_pair(std::string("s43"), s.rt().now()));
  std::vector<int> held;
  for (int k = 1; k <= 8; ++k) {
    EXPECT_FALSE(s.part(tile(k)).buttonMode) << k;
    held.push_back(colourFrame(s, k));
  }
  s.wait(500);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(colourFrame(s, k), held[std::size_t(k - 1)]) << k;
}

TEST(ColourPairsTest, APairIsReadFromThePhasesTheTilesShowAtThePress) {
  PuzzleStage s;
  s.set(kPots);
  s.visit("b5");
  s.wait(0);
  s.wait(1000);  // 30 frames on: tile 4 has come round to phase 1, tile 2 to phase 3
  EXPECT_EQ(s.puzzle<puzzleb5>().phase(4), 1);
  EXPECT_EQ(s.puzzle<puzzleb5>().phase(2), 3);
  s.tap(tile(4));
  s.tap(tile(2));
  EXPECT_EQ(s.puzzle<puzzleb5>().pairs, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace tw::test::puzzle
