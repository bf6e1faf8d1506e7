// The study's own rules where the walkthrough does not go: the second hub before the passage, the
// passage left halfway, the rod cabinet's lock before its clue, the lids of the two boxes put back
// over unsolved locks, the bulb box's two gates, the key box's grid before the lamps and with
// its pairs in a wrong order, and a wrong item on a target. Each case starts from the room's main
// view with the flags and items it needs given directly, and is then played by taps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/rooms/level3/Room3Play.h"

namespace tw::room3test {
namespace {

TEST(Room3Passage, TheSecondHubIsReachedOnlyThroughTheOpenedBookcase) {
  struct Case {
    const char* why;
    std::vector<const char*> given;
    bool opens;  // the bookcase swings in "s10" and its doorway leads to "s1"
  };
  const Case cases[] = {
      {"nothing done", {}, false},
      {"the picture swung open", {"ph5"}, false},
      {"the crank key turned in it", {"ph5", "use4"}, false},
      {"the lever pulled", {"ph5", "use4", "ph6"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room3At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const char* f : c.given) r.room().flags().set(f);
    ASSERT_TRUE(r.ok("tap room.hit8"));
    ASSERT_TRUE(r.ok("wait 1000"));
    EXPECT_EQ(r.frameOf("room.sec_bg"), c.opens ? 15 : 1);
    EXPECT_EQ(r.flag("ph7"), c.opens);
    EXPECT_EQ(r.run("tap room.sec_bg.sec_click").rfind("ok", 0) == 0, c.opens);
    EXPECT_EQ(r.label(), c.opens ? "s1" : "s10");
  }
}

TEST(Room3Passage, LeftWhileItSwingsTheBookcaseSwingsAgainFromItsStart) {
  Room3At r({"ph5", "use4", "ph6"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit8"));
  ASSERT_TRUE(r.ok("wait 200"));
  const int halfway = r.frameOf("room.sec_bg");
  EXPECT_GT(halfway, 2);
  EXPECT_LT(halfway, 15);
  ASSERT_TRUE(r.ok("tap room.backbtn"));
  EXPECT_FALSE(r.flag("ph7"));
  ASSERT_TRUE(r.ok("tap room.hit8"));
  EXPECT_EQ(r.frameOf("room.sec_bg"), 2);
  ASSERT_TRUE(r.ok("wait 600"));
  EXPECT_TRUE(r.flag("ph7"));
  ASSERT_TRUE(r.ok("tap room.sec_bg.sec_click"));
  EXPECT_EQ(r.label(), "s1");
  ASSERT_TRUE(r.ok("tap room.backbtn"));
  EXPECT_EQ(r.label(), "s10") << "the hub leads back to the bookcase wall";
}

TEST(Room3Locks, TheRodCabinetOpensOnlyOnATurnMadeAfterItsClueIsRead) {
  Room3At r({}, {7});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit7") && r.ok("tap room.hita1") && r.ok("wait 300"));
  ASSERT_TRUE(r.solveDials("room.puzzlec2", 7, {3, 5, 1, 3, 6, 4, 6}));
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_FALSE(r.flag("openfish")) << "on its code, but the note is still folded";
  EXPECT_EQ(r.label(), "s9");
  // The note is unfolded in its panel over the lock's scene.
  ASSERT_TRUE(r.ok("tap room.inventory.obj7") && r.ok("wait 1000") && r.ok("tap room.panel4_mc.note.clues"));
  ASSERT_TRUE(r.ok("tap room.panel4_mc.close4") && r.ok("wait 1000"));
  EXPECT_TRUE(r.flag("ph4"));
  EXPECT_FALSE(r.flag("openfish")) << "reading the clue turns nothing";
  for (int t = 0; t < 6; ++t) ASSERT_TRUE(r.ok("tap room.puzzlec2.z1"));
  EXPECT_FALSE(r.print("room.puzzlec2")["fields"]["solved"].get<bool>());
  ASSERT_TRUE(r.ok("tap room.puzzlec2.z1"));  // the seventh turn brings it back to its face
  EXPECT_TRUE(r.print("room.puzzlec2")["fields"]["solved"].get<bool>());
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_TRUE(r.flag("openfish"));
  EXPECT_EQ(r.label(), "s8");
  EXPECT_EQ(r.strip(), std::vector<int>{}) << "the note leaves once the cabinet is open";
}

TEST(Room3Locks, ABoxClosedOverItsUnsolvedLockHasItsLidBackOnAndItsDialsAfresh) {
  struct Case {
    int item;
    const char* panel;
    const char* box;   // the box inside the panel
    const char* lid;   // its lid, the control that uncovers the lock
    const char* lock;
    std::vector<const char*> gates;
  };
  const Case cases[] = {
      {1, "panel1_mc", "boxx", "boxx1", "puzzlec1", {"ph1"}},
      {13, "panel8_mc", "bulbbox", "bulbbox", "puzzlec4", {"ph11", "ph12"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock);
    Room3At r({}, {c.item});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const char* g : c.gates) r.room().flags().set(g);
    const std::string panel = std::string("room.") + c.panel, box = panel + "." + c.box, item = std::to_string(c.item);
    const std::string lock = box + "." + c.lock;
    ASSERT_TRUE(r.ok("tap room.inventory.obj" + item) && r.ok("wait 1000") && r.ok("tap " + box + "." + c.lid));
    EXPECT_EQ(r.frameOf(box), 2);
    ASSERT_TRUE(r.ok("wait 300") && r.ok("tap " + lock + ".z1") && r.ok("tap " + lock + ".z2"));
    EXPECT_EQ(r.frameOf(lock + ".z1"), 2);
    std::string close = std::string("tap ") + panel + ".close" + (c.item == 1 ? "1" : "8");
    ASSERT_TRUE(r.ok(close) && r.ok("wait 1000"));
    EXPECT_EQ(r.frameOf(box), 1) << "the lid is back on";
    EXPECT_EQ(r.frameOf("room.inventory.obj" + item), 1);
    EXPECT_EQ(r.strip(), std::vector<int>{c.item}) << "the box stays in the strip";
    ASSERT_TRUE(r.ok("tap room.inventory.obj" + item) && r.ok("wait 1000") && r.ok("tap " + box + "." + c.lid) && r.ok("wait 300"));
    EXPECT_EQ(r.frameOf(lock + ".z1"), 1) << "the dials start afresh";
    EXPECT_EQ(r.frameOf(lock + ".z2"), 1);
  }
}

TEST(Room3Locks, TheBulbBoxOpensOnlyWithBothCardsSeen) {
  struct Case {
    std::vector<const char*> seen;
    bool opens;
  };
  const Case cases[] = {{{}, false}, {{"ph11"}, false}, {{"ph12"}, false}, {{"ph11", "ph12"}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.seen.size()));
    Room3At r({}, {13});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const char* f : c.seen) r.room().flags().set(f);
    ASSERT_TRUE(r.ok("tap room.inventory.obj13") && r.ok("wait 1000") && r.ok("tap room.panel8_mc.bulbbox.bulbbox") && r.ok("wait 300"));
    ASSERT_TRUE(r.solveDials("room.panel8_mc.bulbbox.puzzlec4", 10, {5, 6, 4, 5}));
    ASSERT_TRUE(r.ok("wait 300"));
    EXPECT_EQ(r.flag("openbutter"), c.opens);
    EXPECT_EQ(r.frameOf("room.panel8_mc.bulbbox"), c.opens ? 3 : 2);
  }
}

TEST(Room3Locks, ALetterDialOnZTurnsToA) {
  Room3At r({"ph9"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.at("s13") && r.ok("wait 300"));
  for (int t = 0; t < 25; ++t) ASSERT_TRUE(r.ok("tap room.puzzlec3.z1"));
  EXPECT_EQ(r.frameOf("room.puzzlec3.z1"), 26);
  ASSERT_TRUE(r.ok("tap room.puzzlec3.z1"));
  EXPECT_EQ(r.frameOf("room.puzzlec3.z1"), 1);
}

// The key box's grid, pair by pair: the faces of s1 ... s9 and the count of swaps made in order.
TEST(Room3Grid, OnlyTheFourSwapsInTheirOrderOpenTheKeyBoxAndOnlyOnceTheLampsAreLit) {
  const std::vector<int> start = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  struct Case {
    const char* why;
    bool lit;  // use6
    std::vector<int> taps;
    std::vector<int> faces;
    int cnt;
    bool opens;
  };
  const Case cases[] = {
      {"s2 then s1 is the first swap", true, {2, 1}, {2, 1, 3, 4, 5, 6, 7, 8, 9}, 1, false},
      {"a wrong first pair restores the start", true, {1, 3}, start, 0, false},
      {"one tile twice restores the start", true, {5, 5}, start, 0, false},
      {"a right pair out of its turn restores the start", true, {1, 2, 3, 6}, start, 0, false},
      {"the four swaps in order, lamps lit", true, {1, 2, 4, 7, 3, 6, 8, 9}, {2, 1, 6, 7, 5, 3, 4, 9, 8}, 4, true},
      {"the four swaps in order, lamps dark", false, {1, 2, 4, 7, 3, 6, 8, 9}, {2, 1, 6, 7, 5, 3, 4, 9, 8}, 4, false},
      {"and one more pair after that starts over", false, {1, 2, 4, 7, 3, 6, 8, 9, 8, 9}, start, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room3At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    if (c.lit) r.room().flags().set("use6");
    ASSERT_TRUE(r.at("s25") && r.ok("wait 0"));
    for (int t : c.taps) ASSERT_TRUE(r.ok("tap room.puzzlecarrow.s" + std::to_string(t)));
    nlohmann::json grid = r.print("room.puzzlecarrow")["fields"];
    EXPECT_EQ(grid["faces"].get<std::vector<int>>(), c.faces);
    EXPECT_EQ(grid["cnt"], c.cnt);
    ASSERT_TRUE(r.ok("wait 300"));
    EXPECT_EQ(r.flag("openarrows"), c.opens);
    EXPECT_EQ(r.label(), c.opens ? "s15" : "s25");
  }
}

// A finger that goes down on one tile and lifts on another has made the pair, as two taps do; one
// lifted where it went down is a single tap. "d A B" drags tile A onto tile B in small steps.
TEST(Room3Grid, ADragFromATileOntoItsPartnerSwapsThemLikeTwoTaps) {
  const std::vector<int> start = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  struct Case {
    const char* why;
    std::vector<std::string> gestures;
    std::vector<int> faces;
    int cnt;
    bool opens;
  };
  const Case cases[] = {
      {"the four swaps as drags", {"d 1 2", "d 4 7", "d 3 6", "d 9 8"}, {2, 1, 6, 7, 5, 3, 4, 9, 8}, 4, true},
      {"drags and taps mix", {"d 2 1", "t 4", "t 7", "d 6 3"}, {2, 1, 6, 7, 5, 3, 4, 8, 9}, 3, false},
      {"a drag that comes back to its tile is a tap", {"d 1 1", "t 2"}, {2, 1, 3, 4, 5, 6, 7, 8, 9}, 1, false},
      {"a drag onto a wrong tile restores the start", {"d 1 2", "d 4 5"}, start, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room3At r({"use6"}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.at("s25") && r.ok("wait 0"));
    auto centre = [&](const std::string& k) {
      const nlohmann::json b = r.print("room.puzzlecarrow.s" + k)["bounds"];
      return std::pair<double, double>{(b[0].get<double>() + b[2].get<double>()) / 2, (b[1].get<double>() + b[3].get<double>()) / 2};
    };
    for (const std::string& g : c.gestures) {
      if (g[0] == 't') {
        ASSERT_TRUE(r.ok("tap room.puzzlecarrow.s" + g.substr(2)));
        continue;
      }
      const auto [x0, y0] = centre(g.substr(2, 1));
      const auto [x1, y1] = centre(g.substr(4, 1));
      ASSERT_TRUE(r.ok("down " + std::to_string(x0) + " " + std::to_string(y0)));
      for (int step = 1; step <= 6; ++step) {
        const double x = x0 + (x1 - x0) * step / 6 + (x0 == x1 ? 40.0 * (step % 2) : 0.0);
        const double y = y0 + (y1 - y0) * step / 6;
        ASSERT_TRUE(r.ok("move " + std::to_string(x) + " " + std::to_string(y)) && r.ok("wait 16"));
      }
      ASSERT_TRUE(r.ok("up"));
    }
    nlohmann::json grid = r.print("room.puzzlecarrow")["fields"];
    EXPECT_EQ(grid["faces"].get<std::vector<int>>(), c.faces);
    EXPECT_EQ(grid["cnt"], c.cnt);
    ASSERT_TRUE(r.ok("wait 300"));
    EXPECT_EQ(r.flag("openarrows"), c.opens);
  }
}

TEST(Room3Items, AWrongItemOnATargetOnlyDropsTheSelection) {
  Room3At r({}, {3, 10});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit3") && r.ok("tap room.inventory.obj3") && r.ok("tap room.hitobj1"));
  EXPECT_FALSE(r.flag("use1"));
  EXPECT_EQ(r.print("room")["fields"]["dummy"], nullptr);
  EXPECT_EQ(r.frameOf("room.fishtang"), 1);
  EXPECT_EQ(r.strip(), (std::vector<int>{3, 10}));
}

}  // namespace
}  // namespace tw::room3test
