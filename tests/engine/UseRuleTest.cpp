// Use rules tried in order with their conditions, removals by condition, and the completion.
#include <gtest/gtest.h>

#include "tests/engine/FixtureStage.h"

namespace tw::enginetest {
namespace {

int ads(FakeRoot& root) {
  int n = 0;
  for (const auto& c : root.calls) n += c.rfind("interAdFun", 0) == 0 ? 1 : 0;
  return n;
}

struct OrderCase {
  bool ph2, ph3;
  const char* fires;  // the use flag that fires, or "" for none
  int chest;
};

TEST(UseRules, TheFirstRuleWhoseConditionHoldsFiresAndAWrongPairOnlyDropsTheSelection) {
  // Item 2 on the chest: rule 2 wants ph2, rule 3 ph3; rule 2 comes first.
  const OrderCase cases[] = {{false, false, "", 1}, {true, false, "use2", 2}, {false, true, "use3", 3}, {true, true, "use2", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("ph2 ") + (c.ph2 ? "on" : "off") + ", ph3 " + (c.ph3 ? "on" : "off"));
    FixtureStage f;
    f.takeAll(1, 2);
    if (c.ph2) f.room().flags().set("ph2");
    if (c.ph3) f.room().flags().set("ph3");
    f.show("s4");
    f.use(2, "hitobj2");
    EXPECT_EQ(f.room().flags()["use2"], std::string(c.fires) == "use2");
    EXPECT_EQ(f.room().flags()["use3"], std::string(c.fires) == "use3");
    EXPECT_EQ(f.at("chest").currentFrame(), c.chest);
    EXPECT_EQ(f.at("hitobj2").visible, !*c.fires);
    EXPECT_EQ(f.slots(), (*c.fires ? std::vector<int>{1} : std::vector<int>{1, 2}));
    EXPECT_EQ(f.room().dummy, 0);
    EXPECT_FALSE(f.lit("inventory.obj2"));
    EXPECT_FALSE(f.lit("inventory.pos2"));
  }
}

TEST(UseRules, NothingInHandDoesNothing) {
  FixtureStage f;
  f.take(1);
  f.tap("hit1");
  f.tap("hitobj1");
  EXPECT_FALSE(f.room().flags()["use1"]);
  EXPECT_EQ(f.slots(), (std::vector<int>{1}));
  f.use(1, "hitobj1");
  EXPECT_TRUE(f.room().flags()["use1"]);
  EXPECT_EQ(f.at("lamp").currentFrame(), 2);
  EXPECT_EQ(ads(f.root()), 1);
}

TEST(UseRules, AGroupCheckRemovesTheSpentItemWithTheLastOfTheGroupWhicheverItIs) {
  for (bool fourFirst : {true, false}) {
    SCOPED_TRACE(fourFirst ? "item 4 first" : "item 5 first");
    FixtureStage f;
    f.takeAll(3, 5);
    f.tap("hit4");
    int first = fourFirst ? 4 : 5, second = fourFirst ? 5 : 4;
    f.use(first, "hitobj" + std::to_string(first));
    EXPECT_EQ(f.slots(), (std::vector<int>{3, second}));
    EXPECT_FALSE(f.room().flags()["fr1"]);
    f.use(second, "hitobj" + std::to_string(second));
    EXPECT_TRUE(f.slots().empty());
    EXPECT_TRUE(f.room().flags()["fr1"]);
    EXPECT_EQ(ads(f.root()), 2);  // rule 5's and freefun1's
    f.room().freefun(1);          // once only
    EXPECT_EQ(ads(f.root()), 2);
  }
}

TEST(UseRules, ASelectedItemThatARemovalTakesOutIsNoLongerInHand) {
  FixtureStage f;
  f.takeAll(3, 4);
  f.select(3);
  f.room().flags().set("use4");
  f.room().flags().set("use5");
  f.room().freefun(1);  // as a puzzle would
  EXPECT_EQ(f.room().dummy, 0);
  EXPECT_EQ(f.slots(), (std::vector<int>{4}));
  EXPECT_FALSE(f.lit("inventory.pos1"));  // item 4 slid into a slot that is not lit
  f.select(4);
  f.room().removeItem(4);  // the last one: its slot is left empty and unlit
  EXPECT_FALSE(f.lit("inventory.pos1"));
  EXPECT_EQ(f.room().dummy, 0);
}

struct CompletionCase {
  const char* name;
  Switches sw;
  std::vector<std::string> atOnce;
  std::string label;
};

TEST(Completion, TimerStopsAtTheCompletionFrameAndTheRootMovesOn800msLater) {
  const CompletionCase cases[] = {
      {"rooms 1 to 4", Switches{}, {"incFunc", "scoreFunc 2"}, "escapepage"},
      {"the last room", lastRoomSwitches(), {"scoreFunc 2"}, "scorepage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureStage f(c.sw);
    f.take(9);
    f.room().flags().set("use6");
    f.show("s7");
    f.advance(2990);  // the clock now stands at 3010 ms
    int counted = f.root().timeCount;
    f.root().calls.clear();
    f.use(9, "hitobj7");  // rule 7: the exit shows its completion frame
    const std::string t0 = "@3010";
    std::vector<std::string> want;
    for (const auto& s : c.atOnce) want.push_back(s + t0);
    want.push_back("interAdFun" + t0);
    EXPECT_EQ(f.root().calls, want);
    EXPECT_FALSE(f.root().timerRunning());
    EXPECT_TRUE(f.at("stop_mc").visible);
    EXPECT_FALSE(f.at("backbtn").visible);
    EXPECT_FALSE(f.root().options().visible);
    f.advance(299);
    EXPECT_EQ(f.root().calls.size(), want.size());
    f.advance(1);
    EXPECT_EQ(f.root().calls.back(), "cancelRoomTimer 2@3310");
    f.advance(499);
    EXPECT_EQ(f.root().currentLabel(), "addlevel");
    f.advance(1);
    EXPECT_EQ(f.root().calls.back(), "showLabel " + c.label + "@3810");
    EXPECT_EQ(f.root().currentLabel(), c.label);
    EXPECT_EQ(f.root().bgClip(), nullptr);  // the room went with the room screen
    f.advance(5000);
    EXPECT_EQ(f.root().timeCount, counted);
  }
}

}  // namespace
}  // namespace tw::enginetest
