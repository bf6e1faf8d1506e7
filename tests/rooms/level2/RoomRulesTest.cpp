// The living room's own rules where the walkthrough does not go: controls pressed too early, a
// wrong item, the pots in every order, the box's lid, the wheel turn by turn, the back labels,
// and the picture frame's one-time step when the player leaves in the middle of it. Each case
// starts from the room's main view on the real game, with the flags and items it needs given
// directly, and is then played by taps.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Flags.h"
#include "tests/rooms/level2/Room2Play.h"

namespace tw::room2test {
namespace {

// Room 2 on its main view, with some flags already true and some items in the strip.
struct Room2At : Room2 {
  bool ready = false;
  Room2At(std::initializer_list<const char*> flags, std::initializer_list<int> items) {
    ready = start() && enter();
    if (!ready) return;
    for (const char* f : flags) room().flags().set(f);
    for (int n : items) room().addItem(n);
  }
  bool flag(const std::string& f) { return room().flags().get(f); }
  bool use(int item, int target) {
    return ok("tap room.inventory.obj" + std::to_string(item)) && ok("tap room.hitobj" + std::to_string(target));
  }
};

struct Press {
  const char* why;
  std::vector<const char*> given;
  const char* hotspot;  // of the main view
  const char* control;
  const char* flag;
  bool fires;
  const char* after;  // the scene on view 300 ms after the press
};

TEST(Room2Controls, RedButtonsAndTheWheelDoNothingBeforeTheirItemsAreInPlace) {
  const Press cases[] = {
      {"red button 1 before item 1", {}, "hit2", "redbut1.buttt", "ph12", false, "s2"},
      {"red button 1 with item 1", {"use1"}, "hit2", "redbut1.buttt", "ph12", true, "s4"},
      {"red button 2 before item 2", {"openhouse"}, "hit3", "redbut2.buttt1", "ph13", false, "s3"},
      {"red button 2 before the house grid", {"use2"}, "hit3", "redbut2.buttt1", "ph13", false, "s3"},
      {"red button 2 with both", {"use2", "openhouse"}, "hit3", "redbut2.buttt1", "ph13", true, "s4"},
      {"the wheel before item 11", {}, "hit9", "wheel.wh1", "ph18", false, "s8"},
      {"the wheel with item 11", {"use11"}, "hit9", "wheel.wh1", "ph18", true, "s8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room2At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const char* f : c.given) r.room().flags().set(f);
    ASSERT_TRUE(r.ok(std::string("tap room.") + c.hotspot));
    const std::string control = c.control, prop = "room." + control.substr(0, control.find('.'));
    ASSERT_TRUE(r.ok("tap room." + control));
    EXPECT_EQ(r.flag(c.flag), c.fires);
    EXPECT_EQ(r.frameOf(prop) != 1, c.fires) << "the prop moves on only when its control fires";
    EXPECT_EQ(r.print("room.stop_mc")["visible"], c.fires) << "the cover goes up for the step";
    ASSERT_TRUE(r.ok("wait 300"));
    EXPECT_EQ(r.print("room")["label"], c.after);
  }
}

TEST(Room2Controls, AWrongItemOrAnUnreadClueOnlyDropsTheSelection) {
  struct Try {
    const char* why;
    int item;
    const char* hotspot;
    int target;
  };
  const Try cases[] = {
      {"item 2 on item 1's frame", 2, "hit2", 1},
      {"item 7 on the orange pot before the clue of item 3", 7, "hit6", 3},
      {"item 11 on the cups", 11, "hit9", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room2At r({}, {c.item});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.ok(std::string("tap room.") + c.hotspot));
    if (c.target == 8) {
      ASSERT_TRUE(r.ok("tap room.hita"));
    }
    ASSERT_TRUE(r.use(c.item, c.target));
    EXPECT_EQ(r.print("room")["fields"]["dummy"], nullptr);
    EXPECT_EQ(r.strip(), std::vector<int>{c.item});
    EXPECT_EQ(r.print("room.hitobj" + std::to_string(c.target))["visible"], true);
    for (int rule = 1; rule <= 11; ++rule) EXPECT_FALSE(r.flag("use" + std::to_string(rule))) << rule;
  }
}

TEST(Room2Pots, ItemThreeLeavesWithTheFourthPotWhicheverIsLast) {
  // pot target and its item, in the order of the rules
  const std::vector<std::pair<int, int>> pots{{3, 7}, {4, 5}, {5, 8}, {6, 6}};
  for (std::size_t last = 0; last < pots.size(); ++last) {
    SCOPED_TRACE("last pot: hitobj" + std::to_string(pots[last].first));
    Room2At r({"ph2"}, {3, 5, 6, 7, 8});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.ok("tap room.hit6"));
    std::vector<std::pair<int, int>> order;
    for (std::size_t i = 0; i < pots.size(); ++i)
      if (i != last) order.push_back(pots[i]);
    order.push_back(pots[last]);
    for (std::size_t i = 0; i < order.size(); ++i) {
      ASSERT_TRUE(r.use(order[i].second, order[i].first));
      std::vector<int> strip = r.strip();
      bool holdsThree = std::find(strip.begin(), strip.end(), 3) != strip.end();
      EXPECT_EQ(holdsThree, i < 3) << "after " << i + 1 << " pots";
    }
    EXPECT_TRUE(r.flag("fr2"));
    EXPECT_EQ(r.strip(), std::vector<int>{});
  }
}

TEST(Room2Box, TheLidGoesBackOnAnUnsolvedBoxAndTheEmptiedBoxLeavesTheStripOnce) {
  Room2At r({"ph3", "ph4", "ph5", "ph6"}, {4});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  auto openBox = [&r] { return r.ok("tap room.inventory.obj4") && r.ok("wait 1000"); };
  auto closeBox = [&r] { return r.ok("tap room.panel2_mc.close2") && r.ok("wait 1000"); };

  ASSERT_TRUE(openBox());
  ASSERT_TRUE(r.ok("tap room.panel2_mc.box.boxx1"));
  EXPECT_EQ(r.frameOf("room.panel2_mc.box"), 2);
  ASSERT_TRUE(closeBox());
  EXPECT_EQ(r.frameOf("room.panel2_mc.box"), 1) << "the lid is back on";
  EXPECT_EQ(r.frameOf("room.inventory.obj4"), 1);
  EXPECT_EQ(r.print("room.inventory.obj4")["visible"], true);

  // Opened again, the lid must be lifted again before the lock shows.
  ASSERT_TRUE(openBox());
  EXPECT_EQ(r.frameOf("room.panel2_mc.box"), 1);
  ASSERT_TRUE(r.ok("tap room.panel2_mc.box.boxx1") && r.ok("wait 300"));
  ASSERT_TRUE(r.solveDials("room.panel2_mc.box.puzzleb3", {5, 4, 3, 2}));
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_TRUE(r.flag("opennumber"));
  EXPECT_EQ(r.frameOf("room.panel2_mc.box"), 3);

  // Closed before item 14 is taken, the box stays in the strip, open.
  ASSERT_TRUE(closeBox());
  EXPECT_EQ(r.frameOf("room.inventory.obj4"), 2);
  EXPECT_EQ(r.strip(), std::vector<int>{4});
  ASSERT_TRUE(openBox());
  EXPECT_EQ(r.frameOf("room.panel2_mc.box"), 3);
  ASSERT_TRUE(r.ok("tap room.panel2_mc.box.object14"));
  ASSERT_TRUE(closeBox());
  EXPECT_TRUE(r.flag("a14"));
  EXPECT_EQ(r.strip(), std::vector<int>{14});
  EXPECT_EQ(r.print("room.inventory.obj4")["visible"], false);
  // Item 14's own panel, opened and closed before item 15 is taken, keeps it.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(r.ok("tap room.inventory.obj14") && r.ok("wait 1000"));
    ASSERT_TRUE(r.ok("tap room.panel4_mc.close4") && r.ok("wait 1000"));
  }
  EXPECT_EQ(r.strip(), std::vector<int>{14});
}

TEST(Room2Star, TheSequenceCanBeWatchedAgainAndItsFlagsStay) {
  Room2At r({"opencolors"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit7"));
  EXPECT_EQ(r.print("room.hitc")["visible"], false) << "the colour pairs are done";
  EXPECT_EQ(r.frameOf("room.starpuz"), 2);
  EXPECT_EQ(r.print("room.starpuz.unwatched")["visible"], true) << "no code before it is watched";
  ASSERT_TRUE(r.ok("tap room.starpuz.hitc") && r.ok("wait 2500"));
  EXPECT_EQ(r.frameOf("room.starpuz"), 2);
  for (const char* f : {"ph3", "ph4", "ph5", "ph6"}) EXPECT_TRUE(r.flag(f)) << f;
  EXPECT_EQ(r.print("room.starpuz.unwatched")["visible"], false) << "the code stays standing after the reset";
  ASSERT_TRUE(r.ok("tap room.starpuz.hitc") && r.ok("wait 600"));
  EXPECT_GT(r.frameOf("room.starpuz"), 2) << "it plays again";
  for (const char* f : {"ph3", "ph4", "ph5", "ph6"}) EXPECT_TRUE(r.flag(f)) << f;
  ASSERT_TRUE(r.ok("wait 2000"));
  EXPECT_EQ(r.frameOf("room.starpuz"), 2);
}

TEST(Room2Wheel, EachTurnRunsOneSegmentOfThePotUnderTheCover) {
  Room2At r({"use11"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit9"));
  EXPECT_EQ(r.frameOf("room.brownpot"), 2);
  EXPECT_EQ(r.run("print room.wheel.wh2").rfind("error", 0), 0u) << "the second control comes with the first turn";
  struct Turn {
    const char* control;
    const char* flag;
    int from, to;
  };
  const Turn turns[] = {{"wh1", "ph18", 3, 8}, {"wh2", "ph19", 9, 15}, {"wh3", "ph20", 16, 21}};
  for (const auto& t : turns) {
    SCOPED_TRACE(t.control);
    ASSERT_TRUE(r.ok(std::string("tap room.wheel.") + t.control));
    EXPECT_TRUE(r.flag(t.flag));
    EXPECT_EQ(r.print("room.stop_mc")["visible"], true);
    int f = r.frameOf("room.brownpot");
    EXPECT_GE(f, t.from);
    EXPECT_LT(f, t.to);
    ASSERT_TRUE(r.ok("wait 400"));
    EXPECT_EQ(r.frameOf("room.brownpot"), t.to) << "the segment stops at its end";
    EXPECT_EQ(r.print("room.stop_mc")["visible"], false);
  }
  EXPECT_EQ(r.frameOf("room.wheel"), 4);
  ASSERT_TRUE(r.ok("tap room.brownpot.botkey"));
  EXPECT_EQ(r.print("room")["label"], "s10");
}

TEST(Room2Navigation, ScenesLeadBackToTheirOwnBackLabelHoweverTheyWereReached) {
  const std::pair<const char*, const char*> cases[] = {{"s18", "s4"}, {"s19", "s4"},  {"s20", "s43"}, {"s15", "s16"},
                                                       {"s11", "s8"}, {"s10", "bg1"}, {"s4", "bg1"}};
  Room2At r({}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  for (const auto& [scene, back] : cases) {
    SCOPED_TRACE(scene);
    r.room().showScene(scene);  // as a puzzle or a prop shows it
    ASSERT_TRUE(r.ok("tap room.backbtn"));
    EXPECT_EQ(r.print("room")["label"], back);
  }
}

// The door's view draws the neighbours of the door as the main view does, and each goes where
// the main view's hotspot for it goes.
TEST(Room2Navigation, TheDoorsNeighboursLeadWhereTheMainViewsDo) {
  const std::pair<int, const char*> cases[] = {{2, "s2"}, {3, "s3"}, {5, "s5"}, {8, "s7"}, {11, "s13"}};
  Room2At r({}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  for (const auto& [k, scene] : cases) {
    SCOPED_TRACE(scene);
    const std::string n = std::to_string(k);
    ASSERT_TRUE(r.ok("tap room.hit" + n));
    EXPECT_EQ(r.print("room")["label"], scene);
    ASSERT_TRUE(r.ok("tap room.backbtn") && r.ok("tap room.hit12") && r.ok("tap room.hitd" + n));
    EXPECT_EQ(r.print("room")["label"], scene);
    ASSERT_TRUE(r.ok("tap room.backbtn"));
    EXPECT_EQ(r.print("room")["label"], "bg1");
  }
}

TEST(Room2Navigation, SpentHotspotsAreHidden) {
  Room2At r({}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit7"));
  EXPECT_EQ(r.print("room.hitc")["visible"], true);
  ASSERT_TRUE(r.ok("tap room.backbtn") && r.ok("tap room.hit12"));
  EXPECT_EQ(r.print("room.hita1")["visible"], true);
  ASSERT_TRUE(r.ok("tap room.backbtn"));
  r.room().flags().set("opencolors");
  ASSERT_TRUE(r.ok("tap room.hit7"));
  EXPECT_EQ(r.print("room.hitc")["visible"], false);
  ASSERT_TRUE(r.ok("tap room.backbtn"));
  r.room().flags().set("opendoor");
  ASSERT_TRUE(r.ok("tap room.hit12"));
  EXPECT_EQ(r.print("room.hita1")["visible"], false);
  EXPECT_EQ(r.frameOf("room.escapeway"), 2) << "and the open door completes the room";
}

// The picture frame's step runs once per red button, and its flag comes even when the player
// gets away before the step ends: before the red button's jump, or during the 600 ms in "s4".
TEST(Room2PictureFrame, ItsStepRunsOnceAndItsFlagComesWhenThePlayerLeavesEarly) {
  struct Leave {
    const char* why;
    int afterMs;  // after the red button's press
  };
  const Leave cases[] = {{"left \"s2\" before the jump", 100}, {"left \"s4\" during the step", 500}, {"stayed", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room2At r({"use1"}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.ok("tap room.hit2") && r.ok("tap room.redbut1.buttt"));
    if (c.afterMs) {
      ASSERT_TRUE(r.ok("wait " + std::to_string(c.afterMs)));
      // Away as the back control takes the player, whether or not the cover lets a finger at it.
      r.room().showScene("bg1");
    }
    ASSERT_TRUE(r.ok("wait 1000"));
    EXPECT_TRUE(r.flag("ph16"));
    EXPECT_TRUE(r.flag("ph14"));
    // Back in "s4" later, by the main view's hotspot.
    if (r.print("room")["label"] == "s4") {
      ASSERT_TRUE(r.ok("tap room.backbtn"));
    }
    ASSERT_TRUE(r.ok("tap room.hit4"));
    EXPECT_EQ(r.print("room")["label"], "s4");
    EXPECT_EQ(r.frameOf("room.photoframe3"), 5) << "the grid's hotspot is there, and the step does not run again";
    EXPECT_EQ(r.print("room.stop_mc")["visible"], false);
    ASSERT_TRUE(r.ok("tap room.photoframe3.zoomswap"));
    EXPECT_EQ(r.print("room")["label"], "s18");
  }
}

}  // namespace
}  // namespace tw::room2test
