// The dial lock kind in its three forms: room 2's two locks and a lock turned through a layer of
// hit areas. Guards are read at each press, so an arrangement made under a closed gate counts
// only after a later press that leaves every dial on its target again.
#include <functional>

#include <gtest/gtest.h>

#include "tests/puzzles/PuzzleStage.h"

namespace tw::test::puzzle {
namespace {

struct LockCase {
  const char* scene;
  int faces;
  std::vector<int> targets;  // from dial 1
  std::vector<std::string> gates;
  std::string hitPath, dialPath;  // where dial k is pressed and where it shows its face
  std::function<bool(PuzzleStage&)> effect;
};

std::vector<LockCase> lockCases() {
  return {
      {"b3", 10, {5, 4, 3, 2}, {"ph3", "ph4", "ph5", "ph6"}, "z", "z",
       [](PuzzleStage& s) { return s.flag("opennumber") && s.room().child("panel2_mc").child("box").currentFrame() == 3; }},
      {"b4", 10, {8, 5, 9, 4}, {"ph11"}, "z", "z",
       [](PuzzleStage& s) {
         return s.flag("opendoor") && s.room().freefuns == std::vector<int>{1} && s.room().scenes.size() == 1 &&
                s.room().scenes[0].first == "s16";
       }},
      {"layered", 4, {1, 4, 4}, {}, "puz.s", "puzz.z",
       [](PuzzleStage& s) { return s.flag("opentest") && s.room().child("catpuz").currentFrame() == 3; }},
  };
}

std::string at(const std::string& prefix, int k) { return prefix + std::to_string(k); }

// From the art's faces (face 1 in the fixture) to the targets; the last press is on the last dial
// that needs one.
void turnToTargets(PuzzleStage& s, const LockCase& c) {
  for (std::size_t k = 0; k < c.targets.size(); ++k) s.taps(at(c.hitPath, int(k) + 1), c.targets[k] - 1);
}

TEST(DialLockTest, ATargetArrangementUnderAClosedGateOpensOnlyOnALaterPressThatKeepsIt) {
  for (const auto& c : lockCases()) {
    if (c.gates.empty()) continue;
    SCOPED_TRACE(c.scene);
    PuzzleStage s;
    s.visit(c.scene);
    s.wait(300);
    turnToTargets(s, c);
    for (int k = 1; k <= int(c.targets.size()); ++k) EXPECT_EQ(s.frameOf(at(c.dialPath, k)), c.targets[k - 1]);
    // Every gate but the last: a full turn of dial 1 comes back to its target and opens nothing.
    s.set(std::vector<std::string>(c.gates.begin(), c.gates.end() - 1));
    s.taps(at(c.hitPath, 1), c.faces);
    EXPECT_FALSE(s.puzzle<DialLock>().solved);
    s.set({c.gates.back()});
    // The gate is open now, but this press moves dial 1 off its target.
    s.tap(at(c.hitPath, 1));
    EXPECT_FALSE(s.puzzle<DialLock>().solved);
    s.taps(at(c.hitPath, 1), c.faces - 1);
    EXPECT_TRUE(s.puzzle<DialLock>().solved);
    EXPECT_EQ(s.root().ads.size(), 1u);
  }
}

TEST(DialLockTest, OpeningAsksForTheAdAtOnceAndMovesTheRoom300msLater) {
  for (const auto& c : lockCases()) {
    SCOPED_TRACE(c.scene);
    PuzzleStage s;
    s.set(c.gates);
    s.visit(c.scene);
    s.wait(300);
    turnToTargets(s, c);
    const std::int64_t opened = s.rt().now();
    EXPECT_EQ(s.root().ads, std::vector<std::int64_t>{opened});
    s.wait(299);
    EXPECT_FALSE(c.effect(s));
    s.wait(1);
    EXPECT_TRUE(c.effect(s));
    // The dials are dead now: a press turns nothing and asks for nothing.
    s.tap(at(c.hitPath, 1));
    EXPECT_EQ(s.frameOf(at(c.dialPath, 1)), c.targets[0]);
    EXPECT_FALSE(s.part(at(c.hitPath, 1)).buttonMode);
    EXPECT_EQ(s.root().ads.size(), 1u);
  }
}

TEST(DialLockTest, TheLastFaceTurnsToFaceOneAndPressesInTheFirst300msDoNothing) {
  for (const auto& c : lockCases()) {
    SCOPED_TRACE(c.scene);
    PuzzleStage s;
    s.visit(c.scene);
    s.wait(299);
    s.tap(at(c.hitPath, 2));
    EXPECT_EQ(s.frameOf(at(c.dialPath, 2)), 1);
    s.wait(1);
    s.taps(at(c.hitPath, 2), c.faces - 1);
    EXPECT_EQ(s.frameOf(at(c.dialPath, 2)), c.faces);
    s.tap(at(c.hitPath, 2));
    EXPECT_EQ(s.frameOf(at(c.dialPath, 2)), 1);
    // The dials hold their faces between presses; left alone they would run through them.
    s.wait(1000);
    EXPECT_EQ(s.frameOf(at(c.dialPath, 2)), 1);
  }
}

TEST(DialLockTest, ANewVisitStartsFromTheArtButAnOpenedLockStillMovesTheRoomAfterTheSceneIsLeft) {
  PuzzleStage s;
  s.visit("b4");
  s.wait(300);
  s.taps("z1", 3);
  s.visit("b4");
  EXPECT_EQ(s.frameOf("z1"), 1);
  s.tap("z1");
  EXPECT_EQ(s.frameOf("z1"), 1);  // the fresh lock is not armed yet

  s.set({"ph11"});
  s.wait(300);
  turnToTargets(s, lockCases()[1]);
  s.wait(100);
  s.room().gotoAndStop("none");  // the player leaves inside the delay
  s.wait(200);
  EXPECT_TRUE(s.flag("opendoor"));
  ASSERT_EQ(s.room().scenes.size(), 1u);
  EXPECT_EQ(s.room().scenes[0].first, "s16");
}

}  // namespace
}  // namespace tw::test::puzzle
