// Every tap answers, and the answer changes nothing: a refused use shakes the item in hand, a
// control pressed too early shakes its prop, both with the "refused" sound and a "no" mark that
// stays about a second (with the slot of the item in hand flashing), while the flags, the
// strip and the selection stay exactly as the room's rules leave them; a tap that works gives no
// refusal; with sound switched off the shake stays and no effect plays.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Flags.h"
#include "platform/Cues.h"
#include "tests/rooms/level2/Room2Play.h"

namespace tw::room2test {
namespace {

struct Tap {
  const char* why;
  std::vector<const char*> given;  // flags true before the tap
  std::vector<int> items;          // items in the strip before the tap
  const char* hotspot;             // of the main view
  int select;                      // the item taken in hand first; 0: none
  const char* tap;                 // what the finger presses, from the room
  const char* shakes;              // what must shake, from the room; "" when nothing is refused
  bool soundOff;
  const char* flag;                // a flag the tap must leave false, or must set when it works
  std::vector<int> stripAfter;
};

TEST(Room2Cues, ARefusalShakesAndSoundsAndChangesNothing) {
  const Tap cases[] = {
      {"item 2 on item 1's frame", {}, {2}, "hit2", 2, "hitobj1", "inventory.obj2", false, "use1", {2}},
      {"item 7 on its pot before the booklet is read", {}, {7}, "hit6", 7, "hitobj3", "inventory.obj7", false, "use3", {7}},
      {"item 1 in its frame", {}, {1}, "hit2", 1, "hitobj1", "", false, "use1", {}},
      {"red button 1 before item 1", {}, {}, "hit2", 0, "redbut1.buttt", "redbut1", false, "ph12", {}},
      {"red button 2 before the house grid", {"use2"}, {}, "hit3", 0, "redbut2.buttt1", "redbut2", false, "ph13", {}},
      {"the wheel before item 11", {}, {}, "hit9", 0, "wheel.wh1", "wheel", false, "ph18", {}},
      {"the wheel with item 11", {"use11"}, {}, "hit9", 0, "wheel.wh1", "", false, "ph18", {}},
      {"item 2 on item 1's frame, sound off", {}, {2}, "hit2", 2, "hitobj1", "inventory.obj2", true, "use1", {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room2 r;
    ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
    for (const char* f : c.given) r.room().flags().set(f);
    for (int n : c.items) r.room().addItem(n);
    if (c.soundOff) {
      ASSERT_TRUE(r.ok("tap root.options") && r.ok("wait 1000") && r.ok("tap root.optionsPanel.sound") &&
                  r.ok("tap root.optionsPanel.closeOp") && r.ok("wait 1000"));
    }
    ASSERT_TRUE(r.ok(std::string("tap room.") + c.hotspot));
    if (c.select) {
      ASSERT_TRUE(r.ok("tap room.inventory.obj" + std::to_string(c.select)));
    }
    const nlohmann::json flagsBefore = r.print("flags");
    r.h.sound.clearEffects();

    ASSERT_TRUE(r.ok(std::string("tap room.") + c.tap));
    const bool refused = *c.shakes != 0;
    Cues& cues = r.h.host.runtime().cues();
    if (refused) {
      std::string error;
      Clip* shaker = r.h.driver.resolve(std::string("room.") + c.shakes, &error);
      ASSERT_NE(shaker, nullptr) << error;
      ASSERT_TRUE(r.ok("wait 40"));  // mid-shake
      EXPECT_TRUE(cues.shaking(*shaker));
      EXPECT_NE(shaker->drawOffset->x, 0);
      EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 1);
      EXPECT_EQ(cues.marksShown(Cues::kSlotFlash), c.select ? 1 : 0) << "the slot of the item in hand flashes";
      ASSERT_TRUE(r.ok("wait 300"));
      EXPECT_EQ(shaker->drawOffset->x, 0) << "the shake is over";
      EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 1) << "the trace outlasts the shake";
      EXPECT_EQ(r.print("flags"), flagsBefore) << "a refusal sets no flag";
      ASSERT_TRUE(r.ok("wait 700"));
      EXPECT_EQ(cues.marksShown(Cues::kRefusedMark) + cues.marksShown(Cues::kSlotFlash), 0) << "the trace is gone after a second";
    } else {
      EXPECT_TRUE(r.room().flags().get(c.flag));
      EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 0) << "a tap that works leaves no refusal";
    }
    EXPECT_FALSE(r.room().flags().get(c.flag) && refused);
    EXPECT_EQ(r.strip(), c.stripAfter);
    EXPECT_EQ(r.print("room")["fields"]["dummy"], nullptr) << "a use drops the selection, refused or not";

    const std::vector<std::string>& heard = r.h.sound.effects();
    const bool refusedSound = std::any_of(heard.begin(), heard.end(), [](const std::string& e) { return e.find("refused") != std::string::npos; });
    EXPECT_EQ(refusedSound, refused && !c.soundOff);
    if (c.soundOff) {
      EXPECT_TRUE(heard.empty()) << "no effect with sound off";
    }
  }
}

// A tap on the room that nothing hears gets a faint ring where the finger landed, and nothing
// else: no sound, no change to what the driver prints; a tap that something hears gets none.
TEST(Room2Cues, ATapOnNothingRingsWhereItLandedAndOnlyThere) {
  struct Case {
    const char* why;
    const char* scene;  // the hotspot of the main view to go through first; "" stays there
    const char* tap;
    bool rings;
  };
  const Case cases[] = {
      {"the bare wall above the picture", "", "tap 640 40", true},
      {"an empty slot of the strip", "", "tap 56 400", true},
      {"a hotspot", "", "tap room.hit2", false},
      {"a target with nothing in hand", "hit2", "tap room.hitobj1", false},
      {"a prop's control before its condition", "hit2", "tap room.redbut1.buttt", false},
      {"the options button", "", "tap root.options", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room2 r;
    ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
    if (*c.scene) {
      ASSERT_TRUE(r.ok(std::string("tap room.") + c.scene));
    }
    ASSERT_TRUE(r.ok("wait 1000"));
    const nlohmann::json before = {r.print("room"), r.print("flags"), r.print("strip")};
    r.h.sound.clearEffects();
    ASSERT_TRUE(r.ok(c.tap));
    Cues& cues = r.h.host.runtime().cues();
    EXPECT_EQ(cues.marksShown(Cues::kTapRing), c.rings ? 1 : 0);
    if (!c.rings) continue;
    EXPECT_TRUE(r.h.sound.effects().empty()) << "the ring makes no sound";
    ASSERT_TRUE(r.ok("wait 250"));
    EXPECT_EQ(cues.marksShown(Cues::kTapRing), 1);
    const nlohmann::json after = {r.print("room"), r.print("flags"), r.print("strip")};
    EXPECT_EQ(after, before) << "the ring is drawing only";
    ASSERT_TRUE(r.ok("wait 300"));
    EXPECT_EQ(cues.marksShown(Cues::kTapRing), 0) << "gone in half a second";
  }
}

}  // namespace
}  // namespace tw::room2test
