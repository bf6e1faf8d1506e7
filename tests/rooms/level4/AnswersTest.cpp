// What the kitchen and radio room shows a player whose tap changes nothing yet: a key out of
// reach, a dial pressed before the lock is awake, a wrong code on a lock, the way round a lap
// clock, and the door's neighbours, which lead where they lead from the main view. Played on
// the real game from the main view, with the flags a case needs given directly.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Flags.h"
#include "platform/Cues.h"
#include "tests/rooms/level4/Room4Play.h"

namespace tw::room4test {
namespace {

struct Room4Here : Room4 {
  bool ready = false;
  explicit Room4Here(const std::vector<std::string>& flags = {}) {
    ready = start() && enter();
    if (!ready) return;
    for (const auto& f : flags) room().flags().set(f);
  }
  bool play(const std::vector<std::string>& commands) {
    for (const auto& c : commands)
      if (!ok(c)) return false;
    return true;
  }
  bool shaking(const std::string& path) { return h.host.runtime().cues().shaking(room().at(path)); }
};

struct ShakeCase {
  const char* what;
  std::vector<std::string> flags;
  std::vector<std::string> commands;
  std::string shaken;  // the clip that answers, a path from the room
  bool shakes;
};

TEST(Room4Answers, ATapThatChangesNothingShakesWhatItReached) {
  const std::vector<ShakeCase> cases = {
      {"the key on its nail, empty-handed", {}, {"tap room.hit12", "tap room.hita8", "tap room.hitobj7"}, "escapeway.keyhigh", true},
      {"a dial before the lock is awake", {}, {"tap room.hit5", "tap room.hita2", "wait 150", "tap room.puzzled1.z1"}, "puzzled1.z1", true},
      {"a dial once the lock is awake", {}, {"tap room.hit5", "tap room.hita2", "wait 300", "tap room.puzzled1.z1"}, "puzzled1.z1", false},
      {"the last dial before every dial was turned",
       {"opennature"},
       {"tap room.hit5", "tap room.hita2", "wait 300", "tap room.puzzled1.z3"},
       "puzzled1",
       false},
      {"a wrong code, its last dial turned",
       {"opennature"},
       {"tap room.hit5", "tap room.hita2", "wait 300", "tap room.puzzled1.z1", "tap room.puzzled1.z2", "tap room.puzzled1.z3"},
       "puzzled1",
       true},
      {"a wrong code, a dial other than the last turned",
       {"opennature"},
       {"tap room.hit5", "tap room.hita2", "wait 300", "tap room.puzzled1.z3", "tap room.puzzled1.z2", "tap room.puzzled1.z1"},
       "puzzled1",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Room4Here r(c.flags);
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.play(c.commands)) << r.h.err.str();
    EXPECT_EQ(r.shaking(c.shaken), c.shakes);
  }
  // The early press turned nothing; the wrong code did not open the lock.
  Room4Here r;
  ASSERT_TRUE(r.play({"tap room.hit5", "tap room.hita2", "wait 150", "tap room.puzzled1.z1", "wait 150"})) << r.h.err.str();
  EXPECT_EQ(r.frameOf("room.puzzled1.z1"), 1);
}

// The taps a new player made that changed nothing: each answers with the shared refusal (the "no"
// mark where the finger landed; with an item in hand its icon shakes, the item stays and the hand
// is emptied), and nothing else moves.
struct RefusedTap {
  const char* what;
  std::vector<std::string> flags;
  std::vector<std::string> way;  // into the scene
  std::string tapped;
  bool withItem;          // item 2, the brass key, taken in hand first
  std::string flagAfter;  // stays false
  bool iconShakes;        // a use target refuses the item itself; a prop's control refuses the press
};

TEST(Room4Answers, EveryTapThePlaytestFoundSilentAnswersNoAndChangesNothing) {
  const std::vector<RefusedTap> cases = {
      {"the key on the door's keyhole", {}, {"room.hit12", "room.hita9"}, "room.hitobj8", true, "use8", true},
      {"the key on the television's tray", {}, {"room.hit1"}, "room.hitobj5", true, "use5", true},
      {"the key on the key high on its nail", {}, {"room.hit12", "room.hita8"}, "room.hitobj7", true, "use7", true},
      {"the key on the picture's socket", {}, {"room.hit3", "room.hita1"}, "room.hitobj1", true, "use1", true},
      {"the key on the radar's shut drawer", {}, {"room.hit10"}, "room.rader.drawer", true, "ph49", false},
      {"the radar's drawer, bare-handed", {}, {"room.hit10"}, "room.rader.drawer", false, "ph49", false},
      {"a radio button before its turn", {"use2"}, {"room.hit6", "room.hita3"}, "room.radio.button.early3", false, "ph7", false},
      {"a radio button already lit", {"use2", "ph5"}, {"room.hit6", "room.hita3"}, "room.radio.button.done1", false, "ph6", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Room4Here r(c.flags);
    ASSERT_TRUE(r.ready) << r.h.err.str();
    r.room().addItem(1);
    r.room().addItem(2);
    for (const auto& t : c.way) ASSERT_TRUE(r.ok("tap " + t)) << r.h.err.str();
    if (c.withItem) {
      ASSERT_TRUE(r.ok("tap room.inventory.obj2")) << r.h.err.str();
    }
    const std::string label = r.print("room")["label"];
    ASSERT_TRUE(r.ok("tap " + c.tapped)) << r.h.err.str();
    EXPECT_EQ(r.h.host.runtime().cues().marksShown(Cues::kRefusedMark), 1);
    EXPECT_EQ(r.shaking("inventory.obj2"), c.iconShakes);
    EXPECT_FALSE(r.flag(c.flagAfter));
    EXPECT_EQ(r.print("room")["label"], label);
    EXPECT_EQ(r.strip(), (std::vector<int>{1, 2}));
  }
}

// Bare-handed, a target shakes the thing it lies on: the socket's picture, the radio's hatch, the
// television over its tray, the door's lock.
TEST(Room4Answers, ATargetTappedBareHandedShakesWhatItLiesOn) {
  const std::vector<std::tuple<std::vector<std::string>, std::string, std::string>> cases = {
      {{"room.hit3", "room.hita1"}, "room.hitobj1", "scinarry"},
      {{"room.hit6", "room.hita3"}, "room.hitobj2", "radio"},
      {{"room.hit1"}, "room.hitobj5", "tv"},
      {{"room.hit12", "room.hita9"}, "room.hitobj8", "escapeway"},
  };
  for (const auto& [way, target, picture] : cases) {
    SCOPED_TRACE(target);
    Room4Here r;
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const auto& t : way) ASSERT_TRUE(r.ok("tap " + t)) << r.h.err.str();
    ASSERT_TRUE(r.ok("tap " + target)) << r.h.err.str();
    EXPECT_TRUE(r.shaking(picture));
  }
}

TEST(Room4Answers, TheRightCodeOnALockTheRoomIsNotReadyForShakesItAndKeepsItShut) {
  Room4Here r;
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.play({"tap room.hit5", "tap room.hita2", "wait 300"}));
  ASSERT_TRUE(r.solveDials("room.puzzled1", 10, {6, 10, 3}));
  EXPECT_TRUE(r.shaking("puzzled1"));
  EXPECT_FALSE(r.print("room.puzzled1")["fields"]["solved"].get<bool>());
}

// The key high on its nail answers every tap the way the room's other targets do: bare, it
// swings; with the wrong item, the "no" mark where the finger landed and the item stays; with the
// hooked rope, it takes it.
TEST(Room4Answers, TheKeyOnItsNailRefusesABareTapAndAWrongItemAndTakesTheHookedRope) {
  Room4Here r;
  ASSERT_TRUE(r.ready) << r.h.err.str();
  r.room().addItem(1);
  r.room().addItem(13);
  Cues& cues = r.h.host.runtime().cues();
  ASSERT_TRUE(r.play({"tap room.hit12", "tap room.hita8", "tap room.hitobj7"})) << r.h.err.str();
  EXPECT_TRUE(r.shaking("escapeway.keyhigh"));
  ASSERT_TRUE(r.play({"wait 1000", "tap room.inventory.obj1", "tap room.hitobj7"})) << r.h.err.str();
  EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 1);
  EXPECT_FALSE(r.flag("use7"));
  EXPECT_EQ(r.strip(), (std::vector<int>{1, 13}));
  ASSERT_TRUE(r.play({"wait 1000", "tap room.inventory.obj13", "tap room.hitobj7"})) << r.h.err.str();
  EXPECT_TRUE(r.flag("use7"));
  EXPECT_EQ(r.frameOf("room.escapeway"), 4);
}

TEST(Room4Answers, TheDoorsNeighboursLeadWhereTheyLeadFromTheMainView) {
  const std::vector<std::pair<std::string, std::string>> ways = {{"room.hit3", "s3"}, {"room.hit11", "s19"}, {"room.hit10", "s17"}};
  for (const auto& [hotspot, scene] : ways) {
    SCOPED_TRACE(hotspot);
    Room4Here r;
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.play({"tap room.hit12", "tap " + hotspot})) << r.h.err.str();
    EXPECT_EQ(r.print("room")["label"], scene);
  }
  // The caddy once taken leaves nothing to lead to.
  Room4Here r({"n11"});
  ASSERT_TRUE(r.play({"tap room.hit12"})) << r.h.err.str();
  EXPECT_FALSE(r.print("room.hit11")["visible"].get<bool>());
}

TEST(Room4Answers, TheLampsRoundAClockLightAsTheTipPassesThemAndAllStayLitOnceItIsDone) {
  Room4Here r({"openscinary"});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.play({"tap room.hit10", "tap room.hita7"})) << r.h.err.str();
  auto lamps = [&] {
    std::vector<int> f;
    for (const char* z : {"hit1", "hit2", "hit3", "hit4", "hit5", "scr"}) f.push_back(r.frameOf(std::string("room.puzzledclock.") + z));
    return f;
  };
  EXPECT_EQ(lamps(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
  // from the start line at twelve past one o'clock: the first zone of the lap
  ASSERT_TRUE(r.drag("room.puzzledclock", 40));
  EXPECT_EQ(lamps(), (std::vector<int>{2, 1, 1, 1, 1, 1}));
  ASSERT_TRUE(r.drag("room.puzzledclock", 120));
  EXPECT_EQ(lamps(), (std::vector<int>{2, 2, 2, 1, 1, 1}));
  // a lap made: the window counts it and the lamps start the next lap
  ASSERT_TRUE(r.drag("room.puzzledclock", 180));
  EXPECT_EQ(r.print("room.puzzledclock.wh_tx1")["text"], "1");
  EXPECT_EQ(lamps()[5], 1);
  ASSERT_TRUE(r.drag("room.puzzledclock", 400));
  EXPECT_TRUE(r.flag("ph49"));
  EXPECT_EQ(lamps(), (std::vector<int>{2, 2, 2, 2, 2, 2}));
}

}  // namespace
}  // namespace tw::room4test
