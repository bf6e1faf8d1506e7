// The study's taps answer: a wrong item on a target shakes the item in hand with the "refused"
// sound and changes nothing; a lock whose clue is not yet found looks not-yet (its dials dimmed)
// and lights up the moment the clue is read, the lock's scene still on show under the panel; the
// tank's ornaments wiggle at a tap without standing between the net and the water; a target
// tapped with nothing in hand shakes what it lies on; the lamp's card, unlit, answers with a "no";
// the fish key is drawn only where a tap can reach it; the crank put together in its case, which
// a tap on the case's icon can only look at, pulses in the case until it is taken out.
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

TEST(Room3Cues, TheLetterAndBulbBoxLocksLookNotYetUntilTheirCluesAreRead) {
  // The dials are dimmed exactly while the flags that guard their lock are false: the grey says
  // "find the clue first", and they light up the moment the last clue is read.
  struct Case {
    const char* why;
    std::vector<const char*> flags;
    int item;
    const char* scene;    // where the lock stands, or "" for a lock inside the item's panel
    const char* opening;  // what shows the lock: a lid to press, or nothing
    const char* dial;
    const char* lastClue;
  };
  const Case cases[] = {
      {"the letter lock before the card is turned", {}, 12, "s13", "", "room.puzzlec3.z1", "ph9"},
      {"the bulb box with the upper card only", {"ph11"}, 13, "", "room.panel8_mc.bulbbox.bulbbox",
       "room.panel8_mc.bulbbox.puzzlec4.z1", "ph12"},
      {"the bulb box with the lower card only", {"ph12"}, 13, "", "room.panel8_mc.bulbbox.bulbbox",
       "room.panel8_mc.bulbbox.puzzlec4.z1", "ph11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room3At r({}, {c.item});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const char* f : c.flags) r.room().flags().set(f);
    if (*c.scene) {
      ASSERT_TRUE(r.at(c.scene));
    } else {
      ASSERT_TRUE(r.ok("tap room.inventory.obj" + std::to_string(c.item)) && r.ok("wait 1000") && r.ok(std::string("tap ") + c.opening));
    }
    ASSERT_TRUE(r.ok("wait 300"));
    std::string error;
    Clip* dial = r.h.driver.resolve(c.dial, &error);
    ASSERT_NE(dial, nullptr) << error;
    EXPECT_TRUE(dial->dimmed);
    r.room().flags().set(c.lastClue);
    EXPECT_FALSE(dial->dimmed);
  }
}

TEST(Room3Cues, ATargetTappedWithNothingInHandShakesWhatItLiesOn) {
  struct Case {
    const char* why;
    std::vector<const char*> flags;
    int item;           // an item whose panel holds the target, or 0
    const char* scene;  // the scene of the target, shown as the room shows it
    const char* target;
    const char* picture;
  };
  const Case cases[] = {
      {"the tank's water", {}, 0, "s5", "room.hitobj1", "room.fishtang"},
      {"the socket behind the picture", {"ph5"}, 0, "s7", "room.phframe.hitobj4", "room.phframe"},
      {"the letter cupboard's keyhole", {}, 0, "s24", "room.hitobj5", "room.lettercups"},
      {"the lamp's empty socket", {}, 0, "s16", "room.hitobj6", "room.bulbss"},
      {"the door's keyhole", {}, 0, "s21", "room.hitobj7", "room.escapeway"},
      {"the knob's place on the rod", {}, 8, "", "room.panel5_mc.hitobj2", "room.panel5_mc.rods"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room3At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    for (const char* f : c.flags) r.room().flags().set(f);
    if (c.item) {
      r.room().addItem(c.item);
      ASSERT_TRUE(r.ok("tap room.inventory.obj" + std::to_string(c.item)) && r.ok("wait 1000"));
      // the panel's own item is in hand now: let it go, so the hand is empty as the case says
      r.room().stagefix();
    } else {
      ASSERT_TRUE(r.at(c.scene));
    }
    const nlohmann::json before = r.print("flags");
    r.h.sound.clearEffects();
    ASSERT_TRUE(r.ok(std::string("tap ") + c.target) && r.ok("wait 40"));
    std::string error;
    Clip* picture = r.h.driver.resolve(c.picture, &error);
    ASSERT_NE(picture, nullptr) << error;
    EXPECT_TRUE(r.h.host.runtime().cues().shaking(*picture));
    bool refused = false;
    for (const auto& e : r.h.sound.effects()) refused = refused || e.find("refused") != std::string::npos;
    EXPECT_TRUE(refused);
    EXPECT_EQ(r.print("flags"), before);
  }
}

TEST(Room3Cues, EveryTapANewPlayerTriedAnswersWhereTheFingerLands) {
  // Stage points a new player tapped and saw nothing: each must now answer as the thing under the
  // finger should (a way to the lock, a shake of what a target lies on, the refused mark for a
  // wrong item), and never with the faint ring of a tap that reached nothing.
  enum class Answer { Scene, Shakes, Refused, Bounces };
  struct Case {
    const char* why;
    const char* scene;
    int inHand;  // 0: nothing
    int x, y;
    Answer answer;
    const char* what;  // the scene shown, or the clip shaking
  };
  const Case cases[] = {
      {"the rod cabinet's glass door, the fish key in hand", "s8", 10, 585, 450, Answer::Scene, "s9"},
      {"the rod cabinet's glass door, nothing in hand", "s8", 0, 520, 150, Answer::Scene, "s9"},
      {"the exit's keyhole, the fish key in hand", "s21", 10, 577, 305, Answer::Refused, ""},
      {"the jar on the tank's sand, nothing in hand", "s5", 0, 683, 385, Answer::Shakes, "room.fishtang"},
      {"a fish, nothing in hand", "s5", 0, 470, 255, Answer::Shakes, "room.fishtang"},
      {"the tank's lid, nothing in hand", "s5", 0, 575, 140, Answer::Shakes, "room.fishtang"},
      {"the snail", "s5", 0, 590, 422, Answer::Shakes, "room.fishtang.sObj33"},
      {"the chest", "s5", 0, 462, 410, Answer::Shakes, "room.fishtang.box"},
      {"the sideboard under the tank", "s5", 0, 470, 480, Answer::Bounces, "room.sideboard"},
      {"a jar on the shelf", "s2", 0, 343, 310, Answer::Bounces, "room.jars"},
      {"a book on the top shelf", "s10", 0, 200, 134, Answer::Bounces, "room.sec_bg.case"},
      {"a book on the bottom shelf", "s10", 0, 250, 531, Answer::Bounces, "room.sec_bg.case"},
      {"the bookcase's base", "s10", 0, 200, 598, Answer::Bounces, "room.sec_bg.case"},
      {"the far wall's cupboards", "s22", 0, 200, 470, Answer::Bounces, "room.lettercups"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room3At r({}, {});
    ASSERT_TRUE(r.ready) << r.h.err.str();
    if (c.inHand) r.room().addItem(c.inHand);
    ASSERT_TRUE(r.at(c.scene) && r.ok("wait 300"));
    if (c.inHand) {
      ASSERT_TRUE(r.ok("tap room.inventory.obj" + std::to_string(c.inHand)));
    }
    const nlohmann::json before = r.print("flags");
    ASSERT_TRUE(r.ok("tap " + std::to_string(c.x) + " " + std::to_string(c.y)) && r.ok("wait 40"));
    Cues& cues = r.h.host.runtime().cues();
    EXPECT_EQ(cues.marksShown(Cues::kTapRing), 0);
    switch (c.answer) {
      case Answer::Scene:
        EXPECT_EQ(r.label(), c.what);
        break;
      case Answer::Shakes:
      case Answer::Bounces: {
        std::string error;
        Clip* clip = r.h.driver.resolve(c.what, &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_TRUE(c.answer == Answer::Shakes ? cues.shaking(*clip) : cues.bouncing(*clip));
        break;
      }
      case Answer::Refused:
        EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 1);
        EXPECT_EQ(r.strip(), std::vector<int>{c.inHand}) << "refused, the item stays in the strip";
        break;
    }
    if (c.answer != Answer::Scene) {
      EXPECT_EQ(r.print("flags"), before);
    }
  }
}

TEST(Room3Cues, TheLampsCardSaysNoUntilLitThenOpensItsCloseUp) {
  Room3At r({}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  ASSERT_TRUE(r.at("s22"));
  ASSERT_TRUE(r.ok("tap room.bulbss.zoomclue") && r.ok("wait 40"));
  EXPECT_EQ(r.label(), "s22");
  EXPECT_EQ(r.h.host.runtime().cues().marksShown(Cues::kRefusedMark), 1);
  r.room().flags().set("use6");
  ASSERT_TRUE(r.at("s22"));
  ASSERT_TRUE(r.ok("tap room.bulbss.zoomclue"));
  EXPECT_EQ(r.label(), "s20");
}

TEST(Room3Cues, TheFishKeyIsDrawnOnlyWhereATapReachesIt) {
  // On the main view a tap on the key reaches the rack's hotspot and its close-up offers the key;
  // no other view of the study shows it, so none shows a key that ignores a finger.
  Room3At r({}, {});
  ASSERT_TRUE(r.ready) << r.h.err.str();
  const nlohmann::json key = r.print("room.object10");
  ASSERT_TRUE(key.contains("bounds")) << key.dump();
  const auto b = key["bounds"];
  const int x = (b[0].get<int>() + b[2].get<int>()) / 2, y = (b[1].get<int>() + b[3].get<int>()) / 2;
  const std::string reached = r.run("tap " + std::to_string(x) + " " + std::to_string(y));
  EXPECT_TRUE(reached.size() > 5 && reached.substr(reached.size() - 5) == ".hit9") << reached;
  EXPECT_EQ(r.label(), "s11");
  ASSERT_TRUE(r.ok("tap room.object10"));
  EXPECT_TRUE(r.room().flags().get("n10"));
  ASSERT_TRUE(r.ok("tap room.backbtn"));
  for (const char* scene : {"s2", "s3", "s5", "s6", "s43", "s7", "s8", "s9", "s10"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(r.at(scene));
    std::string error;
    EXPECT_EQ(r.h.driver.resolve("room.object10", &error), nullptr);
  }
}

}  // namespace
}  // namespace tw::room3test
