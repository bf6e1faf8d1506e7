// The workshop's own rules where the walkthrough does not go: the wheel pieces on a bell too
// early, the lit order without the battery or the blueprint, the tool box's panel closed before
// it is emptied, the bells replaying under the cover, and the puzzles' wrong presses. Each case
// starts from the room's main view on the real game, with the flags and items it needs given
// directly, and is then played by taps.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Flags.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"
#include "tests/rooms/level5/Room5Play.h"

namespace tw::room5test {
namespace {

// Room 5 on its main view, with some flags already true and some items in the strip.
struct Room5At : Room5 {
  bool ready = false;
  Room5At(std::initializer_list<const char*> flags, std::initializer_list<int> items) {
    ready = start() && enter();
    if (!ready) return;
    for (const char* f : flags) room().flags().set(f);
    for (int n : items) room().addItem(n);
  }
  // Wheel pieces already gathered, as addfun1 leaves them.
  void holdPieces(int n) {
    for (int k = 5; k < 5 + n; ++k) room().flags().set("k" + std::to_string(k));
    room().addItem(level5::kStackedItem);
    room().ggcout = n;
    if (n == 3) room().flags().set("ggvar");
    room().showCount();
  }
};

TEST(Room5Bells, APieceFitsABellOnlyOnceAllThreeAreGathered) {
  struct Case {
    int pieces;
    bool rings;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(std::to_string(c.pieces) + " pieces held");
    Room5At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    r.holdPieces(c.pieces);
    ASSERT_TRUE(r.ok("tap room.hit8"));
    ASSERT_TRUE(r.ok("tap room.inventory.obj5"));
    ASSERT_TRUE(r.ok("tap room.hitobj6"));
    EXPECT_EQ(r.flag("use6"), c.rings);
    EXPECT_EQ(r.frameOf("room.wheelpuzz.bell1") != 1, c.rings) << "the bell rings only with the piece fitted";
    EXPECT_EQ(r.room().ggcout, c.rings ? 2 : c.pieces);
    EXPECT_EQ(r.print("room.inventory.obj5.wheel_txt")["text"], std::to_string(c.rings ? 2 : c.pieces));
    EXPECT_EQ(r.print("room")["fields"]["dummy"], nullptr) << "the selection is dropped either way";
    EXPECT_EQ(r.strip(), std::vector<int>{5}) << "the item keeps its one slot";
  }
}

TEST(Room5Bells, ARungBellRingsAgainOnEveryVisitWithTheSceneCovered) {
  struct Case {
    const char* rung;
    const char* bell;
    int ms;  // how long the cover stays up
  };
  for (const Case c : {Case{"use6", "bell1", 1200}, Case{"use7", "bell2", 1200}, Case{"use8", "bell3", 1500}}) {
    SCOPED_TRACE(c.bell);
    Room5At r({c.rung}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.ok("tap room.hit8"));
    EXPECT_EQ(r.frameOf(std::string("room.wheelpuzz.") + c.bell), 2);
    EXPECT_EQ(r.print("room.stop_mc")["visible"], true);
    ASSERT_TRUE(r.ok("wait " + std::to_string(c.ms - 1)));
    EXPECT_EQ(r.print("room.stop_mc")["visible"], true) << "still ringing";
    ASSERT_TRUE(r.ok("wait 1"));
    EXPECT_EQ(r.print("room.stop_mc")["visible"], false) << "rung through";
    ASSERT_TRUE(r.ok("tap room.backbtn")) << "the scene takes presses again";
  }
}

TEST(Room5LitOrder, ButtonOneLightsOnlyWithTheBatteryTakenAndTheBlueprintRead) {
  struct Case {
    const char* why;
    std::vector<const char*> flags;
    std::vector<int> items;
    bool lights;
  };
  const Case cases[] = {
      {"neither", {}, {}, false},
      {"the blueprint read, no battery", {"ph3"}, {}, false},
      {"the battery, the blueprint unread", {}, {2}, false},
      {"both", {"ph3"}, {2}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room5At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const char* f : c.flags) r.room().flags().set(f);
    for (int n : c.items) r.room().addItem(n);
    ASSERT_TRUE(r.ok("tap room.hit6"));
    ASSERT_TRUE(r.ok("wait 300"));
    ASSERT_TRUE(r.ok("tap room.boxcupboard.puzzleeglow.s1"));
    EXPECT_EQ(r.print("room.boxcupboard.puzzleeglow")["fields"]["cnt"], c.lights ? 1 : 0);
  }
}

TEST(Room5LitOrder, AWrongButtonPutsEveryLightOutAndSolvingSpendsTheBattery) {
  Room5At r({"ph3"}, {2, 7});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit6"));
  ASSERT_TRUE(r.ok("wait 300"));
  const std::string board = "room.boxcupboard.puzzleeglow.";
  for (const char* b : {"s1", "s2", "s3", "s5"}) ASSERT_TRUE(r.ok("tap " + board + b));
  EXPECT_EQ(r.print("room.boxcupboard.puzzleeglow")["fields"]["cnt"], 0) << "5 after 3 breaks the order";
  for (int k = 1; k <= 9; ++k) ASSERT_TRUE(r.ok("tap " + board + "s" + std::to_string(k)));
  EXPECT_TRUE(r.flag("openglow"));
  EXPECT_EQ(r.strip(), std::vector<int>{}) << "the battery and the blueprint leave together";
}

TEST(Room5Tables, EveryWayOnAndEveryTargetIsTheRoomsOwn) {
  // The room's tables and its layout hold exactly these hotspots and targets, no more: a picture
  // that looked usable once got a way on of its own (the ring machine from the lamp, the blueprint
  // from the shelf) and the battery's bay a target no rule takes. Such a picture is redrawn so it
  // invites nothing; it does not get a control.
  const std::map<std::string, std::pair<std::string, std::string>> hotspots = {
      {"hita", {"s3", "s4"}},  {"hita1", {"s3", "s5"}},  {"hita2", {"s1", "s2"}},   {"hita3", {"s1", "s9"}},
      {"hita4", {"s1", "s15"}}, {"hita5", {"s9", "s10"}}, {"hita6", {"s11", "s12"}}, {"hita7", {"s19", "s18"}},
  };
  const std::map<std::string, std::vector<int>> targets = {
      {"s4", {1}}, {"s5", {3}}, {"s6", {2}}, {"s14", {5}}, {"s17", {6, 7, 8}}, {"s18", {4}},
  };
  const RoomData d = level5::roomData();
  std::map<std::string, std::pair<std::string, std::string>> gotHotspots;
  for (const Hotspot& h : d.hotspots) gotHotspots[h.name] = {h.scene, h.to};
  EXPECT_EQ(gotHotspots, hotspots);
  std::map<std::string, std::vector<int>> gotTargets;
  for (const Scene& s : d.scenes)
    if (!s.targets.empty()) gotTargets[s.label] = s.targets;
  EXPECT_EQ(gotTargets, targets);

  // The layout's controls of the same families, by the scene they stand in.
  std::ifstream in(std::filesystem::path(TARNWICK_SOURCE_DIR) / "src/rooms/level5/layout/level5.json");
  const nlohmann::json layout = nlohmann::json::parse(in);
  std::map<std::string, std::string> placed, want;
  for (const auto& c : layout["children"]) {
    const std::string name = c.value("name", "");
    if (name.rfind("hita", 0) == 0 || name.rfind("hitobj", 0) == 0) placed[name] = c["frames"].get<std::string>();
  }
  for (const auto& [name, way] : hotspots) want[name] = way.first;
  for (const auto& [scene, ts] : targets)
    for (int t : ts) want["hitobj" + std::to_string(t)] = scene;
  EXPECT_EQ(placed, want);
}

TEST(Room5TapSequence, WrongPressesStartOverAndTheNoteMustBeReadFirst) {
  struct Case {
    const char* why;
    bool noteRead;
    std::vector<int> presses;
    int cnt;
    bool opens;
  };
  const Case cases[] = {
      {"the sequence", true, {1, 1, 2, 2, 2, 3}, 6, true},
      {"a third 1 breaks it", true, {1, 1, 1}, 0, false},
      {"3 too early breaks it", true, {1, 1, 2, 3}, 0, false},
      {"3 first", true, {3}, 0, false},
      {"a breaking 1 starts nothing new", true, {1, 1, 2, 1, 1, 2, 2, 2, 3}, 0, false},
      {"complete with the note unread", false, {1, 1, 2, 2, 2, 3}, 6, false},
      {"and one more press starts over", false, {1, 1, 2, 2, 2, 3, 1}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room5At r({}, {9});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    if (c.noteRead) r.room().flags().set("ph2");
    ASSERT_TRUE(r.ok("tap room.inventory.obj9"));
    ASSERT_TRUE(r.ok("wait 500"));
    ASSERT_TRUE(r.ok("tap room.panel5_mc.boxx.box"));
    ASSERT_TRUE(r.ok("wait 300"));
    const std::string puz = "room.panel5_mc.boxx.puzzleecount";
    for (int b : c.presses) ASSERT_TRUE(r.ok("tap " + puz + ".puz.s" + std::to_string(b)));
    EXPECT_EQ(r.print(puz)["fields"]["cnt"], c.cnt);
    EXPECT_EQ(r.frameOf(puz + ".puz.s" + std::to_string(c.presses.back())), 2) << "a press shows at once";
    ASSERT_TRUE(r.ok("wait 300"));
    for (int b = 1; b <= 3 && !c.opens; ++b) EXPECT_EQ(r.frameOf(puz + ".puz.s" + std::to_string(b)), 1) << "and 300 ms only";
    EXPECT_EQ(r.flag("opengear"), c.opens);
    EXPECT_EQ(r.frameOf("room.panel5_mc.boxx"), c.opens ? 3 : 2);
  }
}

TEST(Room5ToolBox, ItsPanelLetsItGoOnlyOnceTheCrankAndThePieceAreTaken) {
  struct Case {
    std::vector<const char*> take;
    bool gone;
  };
  const Case cases[] = {{{}, false}, {{"object10"}, false}, {{"wheels6"}, false}, {{"object10", "wheels6"}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.take.size()) + " taken");
    Room5At r({"ph5", "opengear"}, {9});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    // The lid was lifted and the sequence solved on an earlier opening.
    ASSERT_TRUE(r.ok("tap room.inventory.obj9"));
    ASSERT_TRUE(r.ok("wait 500"));
    ASSERT_TRUE(r.ok("tap room.panel5_mc.close5"));
    ASSERT_TRUE(r.ok("wait 500"));
    EXPECT_EQ(r.frameOf("room.panel5_mc.boxx"), 3) << "the solved box stays open";
    EXPECT_EQ(r.frameOf("room.inventory.obj9"), 2) << "the icon's frame 3 falls back to 2";
    ASSERT_TRUE(r.ok("tap room.inventory.obj9"));
    ASSERT_TRUE(r.ok("wait 500"));
    for (const char* t : c.take) ASSERT_TRUE(r.ok(std::string("tap room.panel5_mc.boxx.") + t));
    ASSERT_TRUE(r.ok("tap room.panel5_mc.close5"));
    EXPECT_EQ(r.flag("a10"), c.gone);
    EXPECT_EQ(r.room().strip.holds(9), !c.gone);
  }
}

TEST(Room5Rings, TheRingsStopOnlyInTheirOrderInsideTheirWindowsAndAfterTheCard) {
  // Without the card nothing stops, however well timed.
  {
    Room5At r({"use5"}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.ok("tap room.hit7"));
    const std::string p = "room.roundrot.puzzleeround";
    ASSERT_TRUE(r.waitForWindow(p, 3));
    ASSERT_TRUE(r.ok("tap " + p + ".g1"));
    EXPECT_EQ(r.print(p)["fields"]["stopped"], nlohmann::json({false, false, false}));
  }
  Room5At r({"use5", "ph4"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit7"));
  const std::string p = "room.roundrot.puzzleeround";
  // A press that stops nothing leaves the "no" mark over the button: a shake alone is lost
  // beside three turning rings.
  const Cues& cues = r.h.host.runtime().cues();
  // Ring 2 in its window before ring 3 has stopped: nothing.
  ASSERT_TRUE(r.waitForWindow(p, 2));
  ASSERT_TRUE(r.ok("tap " + p + ".g1"));
  EXPECT_EQ(r.print(p)["fields"]["stopped"], nlohmann::json({false, false, false}));
  EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 1) << "out of turn";
  // Ring 3 outside its window: nothing.
  ASSERT_TRUE(r.ok("wait " + std::to_string(Cues::kTraceMs + 50)));
  ASSERT_EQ(cues.marksShown(Cues::kRefusedMark), 0);
  while (r.frameOf(p + ".s3") >= 29 && r.frameOf(p + ".s3") <= 32) ASSERT_TRUE(r.ok("wait 33"));
  ASSERT_TRUE(r.ok("tap " + p + ".g1"));
  EXPECT_EQ(r.print(p)["fields"]["stopped"], nlohmann::json({false, false, false}));
  EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 1) << "mistimed";
  // Then in order.
  ASSERT_TRUE(r.solveRings(p));
  EXPECT_TRUE(r.flag("openround"));
  EXPECT_EQ(r.frameOf("room.roundrot"), 4);
}

TEST(Room5Wheels, AWheelOnItsColourLocksOnlyAfterTheOneBeforeIt) {
  Room5At r({"use6", "use7", "use8", "ph6"}, {12});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit8"));
  ASSERT_TRUE(r.ok("wait 1500"));
  const std::string w = "room.wheelpuzz.colorspuz";
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(r.ok("tap " + w + ".z2"));
  EXPECT_EQ(r.print(w)["fields"]["locked"], nlohmann::json({false, false, false})) << "wheel 2 waits for wheel 1";
  ASSERT_TRUE(r.ok("tap " + w + ".z3"));
  ASSERT_TRUE(r.ok("tap " + w + ".z3"));
  ASSERT_TRUE(r.ok("tap " + w + ".z1"));
  EXPECT_EQ(r.print(w)["fields"]["locked"], nlohmann::json({true, true, true})) << "one press locks all three in turn";
  ASSERT_TRUE(r.ok("wait 1999"));
  EXPECT_FALSE(r.flag("openwheels"));
  ASSERT_TRUE(r.ok("wait 1"));
  EXPECT_TRUE(r.flag("openwheels"));
  EXPECT_EQ(r.frameOf("room.wheelpuzz"), 3);
  EXPECT_EQ(r.strip(), std::vector<int>{}) << "the swatch card is spent";
}

TEST(Room5Wheels, TheGlassTakesTheTapsUntilTheBellsHaveRung) {
  Room5At r({"ph6"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit8"));
  ASSERT_TRUE(r.ok("wait 300"));
  const std::string answer = r.run("tap room.wheelpuzz.colorspuz.z1");
  EXPECT_NE(answer.find("wheelpuzz.shutter"), std::string::npos) << answer;
  EXPECT_EQ(r.print("room.wheelpuzz.colorspuz")["fields"]["faces"], nlohmann::json({1, 1, 1}));
  EXPECT_TRUE(r.h.host.runtime().cues().shaking(*r.room().findDescendant("wheelpuzz"))) << "the machine says not yet";
}

// A lock, a socket or an empty axle tapped with nothing in hand shakes the thing it lies on,
// and nothing else changes: the player learns that it wants something.
TEST(Room5Targets, ATargetTappedEmptyHandedShakesWhatItLiesOn) {
  struct Case {
    std::vector<const char*> way;  // the taps from the main view
    const char* target;
    const char* picture;
  };
  const std::vector<Case> cases = {
      {{"room.hit2", "room.hita"}, "room.hitobj1", "bulbcups"},   {{"room.hit3"}, "room.hitobj2", "lamp"},
      {{"room.hit2", "room.hita1"}, "room.hitobj3", "wheelcups"}, {{"room.hit9", "room.hita7"}, "room.hitobj4", "escapeway"},
      {{"room.hit7"}, "room.hitobj5", "roundrot"},               {{"room.hit8"}, "room.hitobj6", "wheelpuzz.bell1"},
      {{"room.hit8"}, "room.hitobj7", "wheelpuzz.bell2"},         {{"room.hit8"}, "room.hitobj8", "wheelpuzz.bell3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Room5At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const char* tap : c.way) ASSERT_TRUE(r.ok(std::string("tap ") + tap));
    const nlohmann::json flags = r.print("flags");
    ASSERT_TRUE(r.ok(std::string("tap ") + c.target));
    EXPECT_TRUE(r.h.host.runtime().cues().shaking(r.room().at(c.picture)));
    EXPECT_EQ(r.print("flags"), flags);
  }
}

// The colour wheels' lamp is set by the bells alone; a clip of several frames runs through them
// by itself unless it is told to stand.
TEST(Room5Wheels, TheWheelsLampStaysDarkUntilABellHasRung) {
  Room5At r({}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit8"));
  for (int t = 0; t < 4; ++t) {
    ASSERT_TRUE(r.ok("wait 33"));
    EXPECT_EQ(r.frameOf("room.wheelpuzz.colorspuz.levels"), 1);
  }
}

TEST(Room5DialLock, TheRightFacesOpenNothingUntilTheLampBurns) {
  Room5At r({}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit1"));
  ASSERT_TRUE(r.ok("tap room.hita3"));
  ASSERT_TRUE(r.ok("tap room.hita5"));
  ASSERT_TRUE(r.ok("wait 300"));
  ASSERT_TRUE(r.solveDials("room.puzzlee1", {9, 4, 2, 6}));
  EXPECT_EQ(r.print("room.puzzlee1")["fields"]["solved"], false);
  r.room().flags().set("use2");
  // The faces are right already: one dial must go a full turn to be tested again.
  for (int t = 0; t < 9; ++t) ASSERT_TRUE(r.ok("tap room.puzzlee1.z1"));
  EXPECT_EQ(r.print("room.puzzlee1")["fields"]["solved"], false);
  ASSERT_TRUE(r.ok("tap room.puzzlee1.z1"));
  EXPECT_EQ(r.print("room.puzzlee1")["fields"]["solved"], true);
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_EQ(r.print("room")["label"], "s9");
}

TEST(Room5Scenes, EveryBackLabelLeadsWhereTheRoomSays) {
  struct Case {
    std::vector<const char*> taps;
    const char* scene;
    const char* back;
  };
  const Case cases[] = {
      {{"hit1", "hita2"}, "s2", "s1"},   {{"hit1", "hita3"}, "s9", "s1"},   {{"hit1", "hita4"}, "s15", "s1"},
      {{"hit1", "hita3", "hita5"}, "s10", "s9"}, {{"hit2", "hita"}, "s4", "s3"}, {{"hit2", "hita1"}, "s5", "s3"},
      {{"hit5", "hita6"}, "s12", "s11"}, {{"hit9", "hita7"}, "s18", "s19"}, {{"hit4"}, "s8", "bg1"},
      {{"hit6"}, "s13", "bg1"},          {{"hit7"}, "s14", "bg1"},          {{"hit8"}, "s17", "bg1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Room5At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const char* t : c.taps) ASSERT_TRUE(r.ok(std::string("tap room.") + t));
    EXPECT_EQ(r.print("room")["label"], c.scene);
    ASSERT_TRUE(r.ok("tap room.backbtn"));
    EXPECT_EQ(r.print("room")["label"], c.back);
  }
}

TEST(Room5LitOrder, TheBoardSeenFromTheRoomLooksAsItsCloseUpDoes) {
  // The main view's picture of the board and the board itself agree on every state short of
  // solved: the buttons dim until the blueprint is read and the battery carried, the bay until
  // the battery is carried, the blueprint's corner until it is read.
  struct Case {
    const char* why;
    bool read, battery;
  };
  const Case cases[] = {{"nothing yet", false, false}, {"blueprint read", true, false}, {"battery carried", false, true}, {"both", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Room5At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    if (c.read) r.room().flags().set("ph3");
    if (c.battery) r.room().addItem(2);
    struct Look {
      bool buttons, bay, plan;
    };
    auto look = [&r](const std::string& buttons) {
      Clip& board = r.room().child("boxcupboard");
      bool allDim = true, anyDim = false;
      for (int k = 1; k <= 9; ++k) {
        const bool d = board.findAt(buttons + std::to_string(k))->dimmed;
        allDim = allDim && d;
        anyDim = anyDim || d;
      }
      EXPECT_EQ(allDim, anyDim) << "the nine buttons look alike";
      return Look{anyDim, board.child("bay").dimmed, board.child("plan").dimmed};
    };
    ASSERT_TRUE(r.ok("tap room.hit6"));
    ASSERT_TRUE(r.ok("wait 300"));
    const Look near = look("puzzleeglow.s");
    ASSERT_TRUE(r.ok("tap room.backbtn"));
    ASSERT_TRUE(r.ok("wait 300"));
    const Look far = look("b");
    EXPECT_EQ(near.buttons, !(c.read && c.battery));
    EXPECT_EQ(near.bay, !c.battery);
    EXPECT_EQ(near.plan, !c.read);
    EXPECT_EQ(far.buttons, near.buttons);
    EXPECT_EQ(far.bay, near.bay);
    EXPECT_EQ(far.plan, near.plan);
  }
}

TEST(Room5LitOrder, TheBoardInTheRoomBrightensTheMomentTheBlueprintIsRead) {
  // The blueprint is opened in its panel over whatever view is up, the main view among them:
  // reading it there lights the board's picture behind the panel at once, not on the next visit.
  Room5At r({}, {2});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  Clip& board = r.room().child("boxcupboard");
  EXPECT_TRUE(board.child("b1").dimmed);
  EXPECT_TRUE(board.child("plan").dimmed);
  EXPECT_FALSE(board.child("bay").dimmed) << "the battery is carried";
  r.room().flags().set("ph3");
  EXPECT_FALSE(board.child("b1").dimmed);
  EXPECT_FALSE(board.child("plan").dimmed);
}

TEST(Room5Rings, ThePlateSaysWhatItWaitsForAndEveryPressOnTheButtonAnswers) {
  // Before the card is read the rings and the button look not-yet and the card sits in the hub;
  // reading it with the plate open lifts both; then a press out of its window says "no" and a
  // press in ring 3's window stops it. The machine seen from the room looks the same.
  Room5At r({"use5"}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  const std::string p = "room.roundrot.puzzleeround";
  const Cues& cues = r.h.host.runtime().cues();
  struct Case {
    const char* why;
    bool read;
    bool inWindow;
    bool dim, wants, refused;
    std::vector<bool> stopped;
  };
  const Case cases[] = {
      {"before the card, in ring 3's window", false, true, true, true, true, {false, false, false}},
      {"card read, out of ring 3's window", true, false, false, false, true, {false, false, false}},
      {"card read, in ring 3's window", true, true, false, false, false, {false, false, true}},
  };
  ASSERT_TRUE(r.ok("tap room.hit7"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    if (c.read) r.room().flags().set("ph4");
    ASSERT_TRUE(r.ok("wait " + std::to_string(Cues::kTraceMs + 50)));
    if (c.inWindow) {
      ASSERT_TRUE(r.waitForWindow(p, 3));
    } else {
      while (r.frameOf(p + ".s3") >= 29 && r.frameOf(p + ".s3") <= 32) ASSERT_TRUE(r.ok("wait 33"));
    }
    Clip& puzzle = *r.room().child("roundrot").findAt("puzzleeround");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(puzzle.child("s" + std::to_string(k)).dimmed, c.dim) << "ring " << k;
    EXPECT_EQ(puzzle.child("g1").dimmed, c.dim);
    EXPECT_EQ(puzzle.child("wants").visible, c.wants);
    ASSERT_TRUE(r.ok("tap " + p + ".g1"));
    EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), c.refused ? 1 : 0);
    EXPECT_EQ(r.print(p)["fields"]["stopped"], nlohmann::json(c.stopped));
  }
  // The room's picture of the open plate: dim as the close-up was before the card, bright after,
  // and its rings where the close-up starts them, not lined up under the pointer.
  for (bool read : {false, true}) {
    Room5At far({"use5"}, {});
    ASSERT_TRUE(far.ready) << far.h.err.str();
    if (read) far.room().flags().set("ph4");
    // Back in the room after a look at the machine, so the room's view reads the flags again.
    ASSERT_TRUE(far.ok("tap room.hit7"));
    ASSERT_TRUE(far.ok("tap room.backbtn"));
    ASSERT_TRUE(far.ok("wait 600"));
    Clip& twin = far.room().child("roundrot");
    ASSERT_EQ(twin.currentFrame(), 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(twin.child("band" + std::to_string(k)).dimmed, !read) << "band " << k;
    EXPECT_NE(static_cast<double>(twin.child("band1").rotation), static_cast<double>(twin.child("band2").rotation));
  }
}

}  // namespace
}  // namespace tw::room5test
