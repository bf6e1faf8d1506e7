// The kitchen and radio room's rules where the walkthrough does not go: a lock tried before its
// clue, the tile grid's odd tile, the slats' pairs, the clocks out of turn, the radio's buttons
// out of turn, the box and the caddy closed half done. Each case starts from the room's main
// view on the real game, with the flags and items it needs given directly, and is played by taps
// and drags.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Flags.h"
#include "tests/rooms/level4/Room4Play.h"

namespace tw::room4test {
namespace {

// Room 4 on its main view, with some flags already true and some items in the strip.
struct Room4At : Room4 {
  // Set by the constructor and asserted first in each case, because gtest's fatal assertions
  // return from a void function and so cannot stand in a constructor.
  bool ready = false;
  Room4At(std::initializer_list<const char*> flags, std::initializer_list<int> items) {
    // The room must have been entered before room() has an engine to hand out, so flags and items
    // come after this, and a failed start leaves both undone.
    ready = start() && enter();
    if (!ready) return;
    for (const char* f : flags) room().flags().set(f);
    for (int n : items) room().addItem(n);
  }
  // Stops at the first tap that fails, so the later paths are not pressed from a view they were
  // not meant for.
  bool taps(std::initializer_list<const char*> paths) {
    for (const char* p : paths)
      if (!ok(std::string("tap ") + p)) return false;
    return true;
  }
  bool tapTimes(const std::string& path, int n) {
    for (int i = 0; i < n; ++i)
      if (!ok("tap " + path)) return false;
    return true;
  }
};

// Setting the clue's flag does not open the lock by itself; the faces are tested when a dial is
// pressed. Faces that are right already must therefore be left and reached again.
TEST(Room4Locks, ALockSetRightBeforeItsClueOpensOnlyAfterAFullTurnOfOneDial) {
  Room4At r({}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.taps({"room.hit5", "room.hita2"}));
  ASSERT_TRUE(r.ok("wait 300"));
  // 6 0 3 with the picture still jumbled: the lock stays shut
  ASSERT_TRUE(r.solveDials("room.puzzled1", 10, {6, 10, 3}));
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_FALSE(r.flag("opennumber"));
  EXPECT_EQ(r.print("room")["label"], "s8");
  // Given directly, in place of solving the slats that set it in play.
  r.room().flags().set("opennature");
  // nine presses of one dial leave it off its face; the tenth brings it back and opens
  ASSERT_TRUE(r.tapTimes("room.puzzled1.z2", 9));
  EXPECT_FALSE(r.print("room.puzzled1")["fields"]["solved"].get<bool>());
  ASSERT_TRUE(r.ok("tap room.puzzled1.z2"));
  EXPECT_TRUE(r.print("room.puzzled1")["fields"]["solved"].get<bool>());
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_TRUE(r.flag("opennumber"));
  EXPECT_EQ(r.print("room")["label"], "s7");
}

// The answer is face 1 on the first tile and face 4 on the other eight. The first tile is turned
// away beforehand, so that setting the eight cannot open the grid.
TEST(Room4Locks, TheTileGridsFirstTileWantsTheMastAndNeedsFourPressesOnceTurned) {
  Room4At r({"use5", "ph17"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit1"));
  ASSERT_TRUE(r.ok("wait 300"));
  ASSERT_TRUE(r.ok("tap room.tv.puzzled5.puz.s1"));
  // Tile 1 shows face 2 after the press above, so its count is (2 - 2 + 4) % 4 = 0 and solveDials
  // presses only the other tiles.
  ASSERT_TRUE(r.solveDials("room.tv.puzzled5", 4, {2, 4, 4, 4, 4, 4, 4, 4, 4}, "puzz", "puz", "s"));
  EXPECT_FALSE(r.print("room.tv.puzzled5")["fields"]["solved"].get<bool>()) << "eight waves, the first tile off the mast";
  // Two presses take tile 1 from face 2 to face 4. All nine tiles then show the same face, and
  // that is not the answer either.
  ASSERT_TRUE(r.tapTimes("room.tv.puzzled5.puz.s1", 2));
  EXPECT_FALSE(r.print("room.tv.puzzled5")["fields"]["solved"].get<bool>());
  ASSERT_TRUE(r.ok("tap room.tv.puzzled5.puz.s1"));  // the fourth press of tile 1 in all
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_TRUE(r.flag("openscinary"));
  EXPECT_EQ(r.frameOf("room.tv"), 4);
}

TEST(Room4Slats, TheFirstPressOfAPairChangesNothingAndAnOrderMadeBeforeThePostcardCountsAtTheNextPress) {
  Room4At r({"use1"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit3"));
  ASSERT_TRUE(r.ok("wait 10"));
  const std::string swap = "room.scinarry.puzzledswap";
  // The deal is read from the room and not assumed, so the case holds for whatever order the slats
  // are dealt in.
  const auto dealt = r.print(swap)["fields"]["faces"];
  ASSERT_TRUE(r.ok("tap " + swap + ".s1"));
  EXPECT_EQ(r.print(swap)["fields"]["faces"], dealt) << "the first press of a pair";
  // This second press closes the pair, so the swaps below begin on a fresh one. Without it each of
  // their presses would fall on the wrong half of a pair.
  ASSERT_TRUE(r.ok("tap " + swap + ".s1"));
  EXPECT_EQ(r.print(swap)["fields"]["faces"], dealt) << "the same slat twice";
  // in order without the postcard seen: nothing opens
  std::vector<int> faces = dealt.get<std::vector<int>>();
  const std::vector<int> target = {2, 3, 1};
  // solveSwap cannot be used here, because it ends by expecting the puzzle solved. Slats before k
  // are in place, so the wanted face lies further right: a deal of 1 2 3 becomes 2 1 3 and then 2
  // 3 1.
  for (std::size_t k = 0; k < 3; ++k) {
    if (faces[k] == target[k]) continue;
    std::size_t j = k + 1;
    while (faces[j] != target[k]) ++j;
    ASSERT_TRUE(r.ok("tap " + swap + ".s" + std::to_string(k + 1)) && r.ok("tap " + swap + ".s" + std::to_string(j + 1)));
    // Keeps the local copy in step with the room; the next search reads this copy, and the check
    // after the loop compares the room with the target.
    std::swap(faces[k], faces[j]);
  }
  EXPECT_EQ(r.print(swap)["fields"]["faces"].get<std::vector<int>>(), target);
  EXPECT_FALSE(r.print(swap)["fields"]["solved"].get<bool>());
  r.room().flags().set("ph4");
  EXPECT_FALSE(r.print(swap)["fields"]["solved"].get<bool>()) << "only a press counts";
  ASSERT_TRUE(r.ok("tap " + swap + ".s3"));  // the first of a pair, alone
  EXPECT_TRUE(r.print(swap)["fields"]["solved"].get<bool>());
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_TRUE(r.flag("opennature"));
  EXPECT_EQ(r.frameOf("room.scinarry"), 3);
}

struct Drag {
  const char* why;
  std::vector<const char*> given;
  const char* clock;
  double degrees;
  // Read only when the room stays on the clocks; in the cases that go back to "s17" the radar's
  // frame is checked instead.
  int laps;       // what its window shows afterwards
  // The flag is ph49 for puzzledclock and ph50 for puzzled1clock.
  bool flagged;   // its flag
  bool left;      // the room went back to "s17"
};

TEST(Room4Clocks, LapsCountOnlyClockwiseAfterTheTileGridAndTheSecondClockDoneOpensTheRadar) {
  // The left clock is done at 2 laps and the right at 3, and their windows stay there though 1080
  // and 1440 degrees are three and four full turns. A clock comes second when the other one's flag
  // is given.
  const Drag cases[] = {
      {"before the tile grid", {}, "puzzledclock", 1080, 0, false, false},
      {"three turns backwards", {"openscinary"}, "puzzledclock", -1080, 0, false, false},
      {"one lap", {"openscinary"}, "puzzledclock", 500, 1, false, false},
      {"the left clock first", {"openscinary"}, "puzzledclock", 1080, 2, true, false},
      {"the right clock first", {"openscinary"}, "puzzled1clock", 1440, 3, true, false},
      {"the left clock second", {"openscinary", "ph50"}, "puzzledclock", 900, 2, true, true},
      {"the right clock second", {"openscinary", "ph49"}, "puzzled1clock", 1260, 3, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room4At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    // Set here and not through the constructor, which takes an initializer list and cannot be
    // handed a vector.
    for (const char* f : c.given) r.room().flags().set(f);
    ASSERT_TRUE(r.taps({"room.hit10", "room.hita7"}));
    const std::string clock = std::string("room.") + c.clock;
    ASSERT_TRUE(r.drag(clock, c.degrees));
    const bool left = r.print("room")["label"] == "s17";
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(r.flag(std::string(c.clock) == "puzzledclock" ? "ph49" : "ph50"), c.flagged);
    if (left) {
      EXPECT_EQ(r.frameOf("room.rader"), 3);
    } else {
      EXPECT_EQ(r.print(clock + ".wh_tx1")["text"], std::to_string(c.laps));
    }
  }
}

// The points fit a centre at 370 280: the finger goes down below it, moves far to its right, then
// straight above it.
TEST(Room4Clocks, ADragGoesOnWhenTheFingerLeavesTheNeedleAndEndsWhereverItIsLifted) {
  Room4At r({"openscinary"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.taps({"room.hit10", "room.hita7"}));
  // far outside the face, the needle still follows the finger's angle
  ASSERT_TRUE(r.ok("down 370 380"));
  ASSERT_TRUE(r.ok("move 900 280"));
  EXPECT_DOUBLE_EQ(r.print("room.puzzledclock.bigneedle1")["rotation"].get<double>(), -100);
  ASSERT_TRUE(r.ok("move 370 20"));
  // From the right to the top is a quarter turn back: -100 less 90 is -190, which the rotation
  // gives as 170.
  EXPECT_DOUBLE_EQ(r.print("room.puzzledclock.bigneedle1")["rotation"].get<double>(), 170);
  ASSERT_TRUE(r.ok("up"));
  // The same point gave -100 during the drag, so a drag still going on would show here.
  ASSERT_TRUE(r.ok("move 900 280"));
  EXPECT_DOUBLE_EQ(r.print("room.puzzledclock.bigneedle1")["rotation"].get<double>(), 170) << "lifted: the needle stays";
}

TEST(Room4Radio, ItsButtonsWorkOnlyInTurn) {
  Room4At r({"use2"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.taps({"room.hit6", "room.hita3"}));
  // where the second, third and fourth buttons stand, before the first is pressed
  nlohmann::json b = r.print("room.radio.button");
  const double left = b["bounds"][0], top = b["bounds"][1], right = b["bounds"][2], bottom = b["bounds"][3];
  // The four buttons share the width equally, and k - 0.5 finds the middle of button k. With
  // bounds from 100 to 300 the step is 50 and button 2 is tapped at 175.
  const double step = (right - left) / 4, y = (top + bottom) / 2;
  for (int k = 2; k <= 4; ++k) ASSERT_TRUE(r.ok("tap " + std::to_string(static_cast<int>(left + step * (k - 0.5))) + " " + std::to_string(static_cast<int>(y))));
  EXPECT_FALSE(r.flag("ph6") || r.flag("ph7") || r.flag("ph8"));
  EXPECT_EQ(r.frameOf("room.radio.button"), 1);
  ASSERT_TRUE(r.taps({"room.radio.button.butt1", "room.radio.button.butt2"}));
  EXPECT_TRUE(r.flag("ph5") && r.flag("ph6"));
  EXPECT_FALSE(r.flag("ph8"));
  // Each press in turn moves the strip of buttons on one frame, so two take it from 1 to 3.
  EXPECT_EQ(r.frameOf("room.radio.button"), 3);
}

TEST(Room4Panels, TheBoxLeavesTheStripOnlyWhenBothItsItemsAreTaken) {
  Room4At r({"use3"}, {5});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  // Puts the box in its open state directly, so the case need not work whatever opens it.
  r.room().child("panel2_mc").child("woods").gotoAndStop(5);
  ASSERT_TRUE(r.taps({"room.inventory.obj5"}));
  ASSERT_TRUE(r.ok("wait 500"));
  ASSERT_TRUE(r.taps({"room.panel2_mc.woods.object6", "room.panel2_mc.close2"}));
  ASSERT_TRUE(r.ok("wait 500"));
  EXPECT_EQ(r.strip(), (std::vector<int>{5, 6}));
  EXPECT_EQ(r.frameOf("room.inventory.obj5"), 5) << "the open box, item 7 still in it";
  EXPECT_FALSE(r.print("room.inventory.obj5.object6")["visible"].get<bool>());
  // The box is opened a second time with only item 7 left, to show that the taking is remembered
  // between visits to the panel.
  ASSERT_TRUE(r.taps({"room.inventory.obj5"}));
  ASSERT_TRUE(r.ok("wait 500"));
  ASSERT_TRUE(r.taps({"room.panel2_mc.woods.object7", "room.panel2_mc.close2"}));
  ASSERT_TRUE(r.ok("wait 500"));
  EXPECT_EQ(r.strip(), (std::vector<int>{6, 7}));
  EXPECT_TRUE(r.flag("a6"));
}

TEST(Room4Panels, AnUnopenedBoxClosesAsAClosedBox) {
  Room4At r({}, {5});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.taps({"room.inventory.obj5"}));
  ASSERT_TRUE(r.ok("wait 500"));
  ASSERT_TRUE(r.ok("tap room.panel2_mc.close2"));
  ASSERT_TRUE(r.ok("wait 500"));
  // Frame 1 is the closed icon, against frame 5 for the open box in the case above.
  EXPECT_EQ(r.frameOf("room.inventory.obj5"), 1);
}

TEST(Room4Panels, ClosingTheCaddyOverItsLockPutsTheLidBackAndTheDialsStartAfresh) {
  Room4At r({"ph18"}, {11});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.taps({"room.inventory.obj11"}));
  ASSERT_TRUE(r.ok("wait 500"));
  ASSERT_TRUE(r.ok("tap room.panel4_mc.jadies.jaddi"));
  ASSERT_TRUE(r.ok("wait 300"));
  // Moves the first dial off face 1; without this press the later check for fresh dials would pass
  // even if nothing had been reset.
  ASSERT_TRUE(r.ok("tap room.panel4_mc.jadies.puzzled6.z1"));
  ASSERT_TRUE(r.ok("tap room.panel4_mc.close4"));
  ASSERT_TRUE(r.ok("wait 500"));
  EXPECT_EQ(r.frameOf("room.panel4_mc.jadies"), 1);
  EXPECT_EQ(r.frameOf("room.inventory.obj11"), 1);
  EXPECT_EQ(r.strip(), (std::vector<int>{11}));
  ASSERT_TRUE(r.taps({"room.inventory.obj11"}));
  ASSERT_TRUE(r.ok("wait 500"));
  ASSERT_TRUE(r.ok("tap room.panel4_mc.jadies.jaddi"));
  EXPECT_EQ(r.frameOf("room.panel4_mc.jadies.puzzled6.z1"), 1) << "fresh dials";
  ASSERT_TRUE(r.ok("wait 300"));
  // The first dial, back on face 1, needs (8 - 1 + 10) % 10 = 7 presses.
  ASSERT_TRUE(r.solveDials("room.panel4_mc.jadies.puzzled6", 10, {8, 10, 2}));
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_TRUE(r.flag("openjadi"));
  EXPECT_EQ(r.frameOf("room.panel4_mc.jadies"), 3);
}

}  // namespace
}  // namespace tw::room4test
