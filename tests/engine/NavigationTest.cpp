// Scenes by label, hotspots, the back stack, the room's first start and the restore lines.
#include <gtest/gtest.h>

#include "tests/engine/FixtureStage.h"

namespace tw::enginetest {
namespace {

TEST(LabelRule, FramesAndLabelsMapBothWays) {
  const std::pair<int, const char*> cases[] = {{1, "bg1"}, {2, "s1"}, {7, "s6"}, {8, "s43"}, {9, "s7"}, {10, "s8"}, {22, "s20"}, {27, "s25"}};
  for (const auto& [frame, label] : cases) {
    EXPECT_EQ(RoomEngine::labelOfFrame(frame), label);
    EXPECT_EQ(RoomEngine::frameOfLabel(label), frame) << label;
  }
  for (const char* no : {"s0", "s", "s07", "bg2", "x1", "s1a", ""}) EXPECT_EQ(RoomEngine::frameOfLabel(no), 0) << no;
}

// Steps: a path is tapped, "=L" is a jump to L (a puzzle or prop showing a scene), "<" the back control.
struct BackCase {
  const char* name;
  std::vector<std::string> steps;
  std::vector<std::string> labels;  // on view after each step
};

TEST(BackStack, EachSceneLeadsBackToItsOwnLabelHoweverItWasReached) {
  const BackCase cases[] = {
      {"hotspots there and back", {"hit1", "hita", "hita1", "<", "<", "<"}, {"s1", "s4", "s7", "s4", "s1", "bg1"}},
      {"a jump to a scene three hotspots deep", {"=s7", "<", "<", "<"}, {"s7", "s4", "s1", "bg1"}},
      {"the scene on view shown again", {"hit1", "hita", "=s4", "<", "<"}, {"s1", "s4", "s4", "s1", "bg1"}},
      {"hitj hotspots of the second hub", {"=s7", "hitj1", "<", "hitj2", "<"}, {"s7", "s6", "s7", "s2", "bg1"}},
      {"a fixed hotspot and a main-view one", {"hit4", "hitc", "<", "<"}, {"s43", "s5", "s43", "bg1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureStage f;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const std::string& s = c.steps[i];
      if (s == "<") f.tap("backbtn");
      else if (s[0] == '=') f.show(s.substr(1));
      else f.tap(s);
      EXPECT_EQ(f.room().currentLabel(), c.labels[i]) << "after step " << i + 1 << " (" << s << ")";
    }
  }
}

TEST(BackStack, ReshownSceneLeavesWithOnePressAndAnEmptyStackDoesNothing) {
  FixtureStage f;
  f.tap("hit1");
  f.show("s1");
  EXPECT_EQ(f.room().backArray, (std::vector<std::string>{"bg1", "bg1"}));
  f.tap("backbtn");
  EXPECT_EQ(f.room().currentLabel(), "bg1");
  f.room().backArray.clear();
  PointerEvent e;
  f.room().backfun(e);
  EXPECT_EQ(f.room().currentLabel(), "bg1");
}

TEST(BackStack, StaysEmptyOnTheMainViewAndBoundedByTheScenesWhateverThePlayerDoes) {
  FixtureStage f;
  for (int i = 0; i < 50; ++i) {
    f.tap("hit1");
    f.tap("hita");
    f.tap("backbtn");
    f.tap("backbtn");
  }
  EXPECT_EQ(f.room().currentLabel(), "bg1");
  EXPECT_TRUE(f.room().backArray.empty());
  // Round and round between two scenes without passing the main view, and still the way back works.
  f.tap("hit1");
  f.tap("hita");
  for (int i = 0; i < 100; ++i) f.show("s4");
  EXPECT_LE(f.room().backArray.size(), f.room().tables().scenes.size());
  f.tap("backbtn");
  f.tap("backbtn");
  EXPECT_EQ(f.room().currentLabel(), "bg1");
}

TEST(RoomStart, FirstStartOnceAndCoversDownOnEveryMainView) {
  FixtureStage f;
  RoomEngine& room = f.room();
  EXPECT_EQ(f.root().calls, (std::vector<std::string>{"startRoomTimer 2@10"}));
  // Empty strip on page 0, both page controls covered and dimmed.
  EXPECT_TRUE(f.slots().empty());
  EXPECT_EQ(room.strip.xpos[1], 250);
  EXPECT_EQ(room.strip.xpos[6], 1300);
  EXPECT_TRUE(f.at("next_hit").visible);
  EXPECT_TRUE(f.at("prev_hit").visible);
  EXPECT_EQ(f.at("next_inv").alpha, 0.5);
  f.take(1);
  f.tap("hit1");
  // A jump back to the main view with both covers up (a tap would land on the cover).
  f.at("stop_mc").visible = true;
  f.root().ophide().visible = true;
  f.show("bg1");
  f.advance(0);
  EXPECT_FALSE(f.at("stop_mc").visible);
  EXPECT_FALSE(f.root().ophide().visible);
  // Coming back neither restarts the timer nor empties the strip.
  EXPECT_EQ(f.root().calls.size(), 1u);
  EXPECT_EQ(f.slots(), (std::vector<int>{1}));
  f.advance(3000);
  EXPECT_EQ(f.root().timeCount, 3);
}

TEST(RoomStart, MainViewHighlightsClearedOrKeptByTheRoomsSwitchAndTheSelectionStays) {
  for (bool clears : {true, false}) {
    SCOPED_TRACE(clears ? "rooms 2 and 3" : "rooms 4 and 5");
    Switches sw = clears ? Switches{} : lastRoomSwitches();
    FixtureStage f(sw);
    f.take(1);
    f.select(1);
    f.tap("hit1");
    f.tap("backbtn");
    EXPECT_EQ(f.lit("inventory.obj1"), !clears);
    EXPECT_EQ(f.lit("inventory.pos1"), !clears);
    EXPECT_EQ(f.room().dummy, 1);
    // Still in hand: a press on its target uses it.
    f.tap("hit1");
    f.tap("hitobj1");
    EXPECT_TRUE(f.room().flags()["use1"]);
    EXPECT_TRUE(f.slots().empty());
  }
}

TEST(SceneScript, RestoresFromTheFlagsInOrderTheLaterLineWinning) {
  FixtureStage f;
  Flags& flags = f.room().flags();
  f.take(1);
  for (const char* fl : {"use1", "use2", "use3"}) flags.set(fl);
  f.tap("hit1");
  EXPECT_FALSE(f.at("hitobj1").visible);  // its rule has fired
  EXPECT_FALSE(f.at("object1").visible);  // taken
  EXPECT_TRUE(f.at("object2").visible);
  EXPECT_EQ(f.at("lamp").currentFrame(), 2);
  f.tap("hita");
  EXPECT_EQ(f.at("chest").currentFrame(), 3);
  EXPECT_FALSE(f.at("hitobj2").visible);
  f.show("s43");
  EXPECT_TRUE(f.at("hitc").visible);
  flags.set("use6");
  f.show("s43");
  EXPECT_FALSE(f.at("hitc").visible);
}

}  // namespace
}  // namespace tw::enginetest
