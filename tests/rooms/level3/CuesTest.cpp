// The study's taps answer: a wrong item on a target shakes the item in hand with the "refused"
// sound and changes nothing; a lock whose clue is not yet found looks not-yet (its dials dimmed)
// and lights up the moment the clue is read, the lock's scene still on show under the panel; the
// tank's ornaments wiggle at a tap without standing between the net and the water; the crank put
// together in its case, which a tap on the case's icon can only look at, pulses in the case until
// it is taken out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Cues.h"
#include "platform/Clip.h"
#include "tests/rooms/level3/Room3Play.h"

namespace tw::room3test {
namespace {

TEST(Room3Cues, AWrongItemShakesInHandAndChangesNothing) {
  struct Case {
    const char* why;
    int item;
    const char* hotspot;
    const char* target;
  };
  const Case cases[] = {
      {"the knob on the tank", 4, "hit3", "hitobj1"},
      {"the fish key on the tank", 10, "hit3", "hitobj1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room3At r({}, {c.item});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.ok(std::string("tap room.") + c.hotspot) && r.ok("tap room.inventory.obj" + std::to_string(c.item)));
    const nlohmann::json before = r.print("flags");
    r.h.sound.clearEffects();
    ASSERT_TRUE(r.ok(std::string("tap room.") + c.target) && r.ok("wait 40"));
    Clip& icon = r.room().strip.icon(c.item);
    EXPECT_TRUE(r.h.host.runtime().cues().shaking(icon));
    ASSERT_TRUE(r.ok("wait 300"));
    EXPECT_EQ(r.print("flags"), before);
    EXPECT_EQ(r.strip(), std::vector<int>{c.item});
    bool refused = false;
    for (const auto& e : r.h.sound.effects()) refused = refused || e.find("refused") != std::string::npos;
    EXPECT_TRUE(refused);
  }
}

TEST(Room3Cues, TheTanksChestAndSnailAnswerATapAndTheNetStillReachesTheJar) {
  const char* const ornaments[] = {"box", "sObj33"};
  for (const char* o : ornaments) {
    SCOPED_TRACE(o);
    Room3At r({}, {2});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    ASSERT_TRUE(r.ok("tap room.hit3"));
    const nlohmann::json before = r.print("flags");
    const std::string path = std::string("room.fishtang.") + o;
    // with the net in hand too: the ornament answers, the net stays in hand and nothing is used
    ASSERT_TRUE(r.ok("tap " + path) && r.ok("tap room.inventory.obj2") && r.ok("tap " + path) && r.ok("wait 40"));
    std::string error;
    Clip* clip = r.h.driver.resolve(path, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_TRUE(r.h.host.runtime().cues().shaking(*clip));
    EXPECT_EQ(r.print(path)["fields"]["taps"], 2);
    EXPECT_EQ(r.print("flags"), before);
    // the jar drawn on the sand lies over the tank's water, where the net is used
    ASSERT_TRUE(r.ok("tap 684 381"));
    EXPECT_TRUE(r.room().flags().get("use1"));
  }
}

TEST(Room3Cues, TheRodCabinetsDialsLookNotYetUntilTheNoteIsUnfolded) {
  Room3At r({}, {7});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit7") && r.ok("tap room.hita1") && r.ok("wait 300"));
  std::string error;
  Clip* dial = r.h.driver.resolve("room.puzzlec2.z1", &error);
  ASSERT_NE(dial, nullptr) << error;
  EXPECT_TRUE(dial->dimmed);
  ASSERT_TRUE(r.ok("tap room.inventory.obj7") && r.ok("wait 1000") && r.ok("tap room.panel4_mc.note.clues"));
  ASSERT_TRUE(r.ok("tap room.panel4_mc.close4") && r.ok("wait 1000"));
  EXPECT_FALSE(dial->dimmed);
}

TEST(Room3Cues, TheCrankPutTogetherInItsCasePulsesThereUntilItIsTakenOut) {
  Room3At r({}, {8, 4, 3});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  Cues& cues = r.h.host.runtime().cues();
  auto crank = [&r]() -> Clip* { return r.h.driver.resolve("room.panel5_mc.rods.object9", nullptr); };
  ASSERT_TRUE(r.ok("tap room.inventory.obj8") && r.ok("wait 1000"));
  ASSERT_TRUE(r.ok("tap room.inventory.obj4") && r.ok("tap room.panel5_mc.hitobj2"));
  ASSERT_TRUE(r.ok("tap room.inventory.obj3") && r.ok("tap room.panel5_mc.rods.hitobj3"));
  ASSERT_NE(crank(), nullptr);
  EXPECT_TRUE(cues.beckoning(*crank())) << "offered while the case is open";
  // Closed with the crank still inside: the pulse stops, and starts again when the case opens.
  ASSERT_TRUE(r.ok("tap room.panel5_mc.close5") && r.ok("wait 1000"));
  EXPECT_FALSE(cues.beckoning(*crank()));
  ASSERT_TRUE(r.ok("tap room.inventory.obj8") && r.ok("wait 1000"));
  EXPECT_TRUE(cues.beckoning(*crank()));
  // A tap on the case's icon still only looks; the crank comes out of the case itself.
  ASSERT_TRUE(r.ok("tap room.panel5_mc.rods.object9"));
  EXPECT_FALSE(cues.beckoning(*crank()));
  EXPECT_FALSE(crank()->glow.has_value()) << "the glow it had before: none";
  EXPECT_EQ(r.strip(), (std::vector<int>{8, 9}));
}

}  // namespace
}  // namespace tw::room3test
