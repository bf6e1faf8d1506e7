// What the room shows must say what the room will do: a red button's ring is lit only while a
// press would work, in every view of it and however long the player looks; the colour box beside
// the star shows the state of its close-up; a wrong colour pair, a mistimed paw press and a
// target tapped with an empty hand all say no, and change nothing; furniture tapped bounces; every
// tap of the last playtest that seemed to do nothing answers where the finger landed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Flags.h"
#include "platform/Cues.h"
#include "tests/rooms/level2/Room2Play.h"

namespace tw::room2test {
namespace {

Clip* resolve(Room2& r, const std::string& path) {
  std::string error;
  Clip* c = r.h.driver.resolve(path, &error);
  EXPECT_NE(c, nullptr) << error;
  return c;
}

TEST(Room2State, ARedButtonsRingIsLitOnlyWhileAPressWouldWork) {
  struct Case {
    const char* why;
    std::vector<const char*> given;
    const char* hotspot;  // of the main view; "" stays there
    const char* press;    // pressed first, from the room; "" for none
    int ring1, ring2;     // the frames of redbut1.ready and redbut2.ready; 0: not in this view
  };
  const Case cases[] = {
      {"nothing placed, button 1 pressed in vain", {}, "hit2", "redbut1.buttt", 1, 0},
      {"nothing placed, button 2 pressed in vain", {}, "hit3", "redbut2.buttt1", 0, 1},
      {"both photos in, the house grid not done", {"use1", "use2"}, "hit3", "redbut2.buttt1", 0, 1},
      {"photo 1 in", {"use1"}, "hit2", "", 2, 0},
      {"photo 1 in, the door's view", {"use1"}, "hit12", "", 2, 1},
      {"button 1 pressed", {"use1", "ph12", "ph16", "ph14"}, "hit2", "", 1, 0},
      {"the house done, photo 2 in", {"use1", "ph12", "ph16", "ph14", "openhouse", "use2"}, "", "", 1, 2},
      {"the house done, photo 2 in, the door's view", {"use1", "ph12", "ph16", "ph14", "openhouse", "use2"}, "hit12", "", 1, 2},
      {"both pressed", {"use1", "ph12", "ph16", "ph14", "openhouse", "use2", "ph13", "ph17", "ph15"}, "hit3", "", 0, 1},
      {"both pressed, the main view", {"use1", "ph12", "ph16", "ph14", "openhouse", "use2", "ph13", "ph17", "ph15"}, "", "", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room2 r;
    ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
    for (const char* f : c.given) r.room().flags().set(f);
    if (*c.hotspot) {
      ASSERT_TRUE(r.ok(std::string("tap room.") + c.hotspot));
    } else {
      ASSERT_TRUE(r.ok("tap room.hit2") && r.ok("tap room.backbtn"));  // the main view again, restored
    }
    if (*c.press) {
      ASSERT_TRUE(r.ok(std::string("tap room.") + c.press));
    }
    // the ring must hold its frame while the player looks, not run on by itself
    for (int look = 0; look < 3; ++look) {
      if (c.ring1) {
        EXPECT_EQ(r.frameOf("room.redbut1.ready"), c.ring1) << "after " << look * 700 << " ms";
      }
      if (c.ring2) {
        EXPECT_EQ(r.frameOf("room.redbut2.ready"), c.ring2) << "after " << look * 700 << " ms";
      }
      ASSERT_TRUE(r.ok("wait 700"));
    }
  }
}

TEST(Room2State, TheColourBoxBesideTheStarShowsItsCloseUpsState) {
  struct Case {
    const char* why;
    std::vector<const char*> given;
    int box, star;
    bool veiled;  // the close-up's tiles lie under the card of the planted pots
  };
  const Case cases[] = {
      {"before the pots", {}, 1, 1, true},
      {"three pots", {"use3", "use4", "use5"}, 1, 1, true},
      {"all four pots: the colours run", {"use3", "use4", "use5", "use6"}, 2, 1, false},
      {"the pairs made", {"use3", "use4", "use5", "use6", "opencolors"}, 3, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room2 r;
    ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
    for (const char* f : c.given) r.room().flags().set(f);
    ASSERT_TRUE(r.ok("tap room.hit7") && r.ok("wait 1000"));
    EXPECT_EQ(r.frameOf("room.colourbox"), c.box);
    EXPECT_EQ(r.frameOf("room.starpuz"), c.star);
    if (c.star == 2) continue;  // solved: the close-up is no longer reached
    ASSERT_TRUE(r.ok("tap room.hitc") && r.ok("wait 40"));
    EXPECT_EQ(r.print("room.notyet")["visible"], c.veiled);
  }
}

// The colour tile that shows the given phase now, as the player sees it.
int tileShowing(Room2& r, int phase) {
  for (int k = 1; k <= 8; ++k)
    if (r.phaseOf("room.puzzleb5.s" + std::to_string(k)) == phase) return k;
  return 0;
}

TEST(Room2State, AWrongColourPairShakesBothTilesAndLetsTheFirstGo) {
  Room2 r;
  ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
  for (const char* f : {"use3", "use4", "use5", "use6"}) r.room().flags().set(f);
  ASSERT_TRUE(r.ok("tap room.hit7") && r.ok("tap room.hitc") && r.ok("wait 40"));
  // the flower first (brick triangle, which is also a pot, so the tile holds), then its pot
  const int flower = tileShowing(r, 3), pot = tileShowing(r, 1);
  ASSERT_TRUE(flower && pot);
  const std::string first = "room.puzzleb5.s" + std::to_string(flower), second = "room.puzzleb5.s" + std::to_string(pot);
  ASSERT_TRUE(r.ok("tap " + first) && r.ok("tap " + second) && r.ok("wait 40"));
  Cues& cues = r.h.host.runtime().cues();
  for (const std::string& tile : {first, second}) {
    Clip* c = resolve(r, tile);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(cues.shaking(*c)) << tile;
    EXPECT_NE(c->drawOffset->x, 0) << tile << " moves on the screen";
  }
  EXPECT_EQ(r.print("room.puzzleb5")["fields"]["pairs"], nlohmann::json({false, false, false, false}));
  EXPECT_FALSE(r.room().flags().get("opencolors"));
}

TEST(Room2State, APawPressOffTheMarkShakesTheButtonAndCostsNothing) {
  Room2 r;
  ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
  r.room().flags().set("use7");
  ASSERT_TRUE(r.ok("tap room.hit8") && r.ok("wait 400"));
  const std::string dog = "room.catpuz.puzzlemovedog";
  // off the first stage's arc (a1 frames 14 to 33), as the player's first press was
  for (int waited = 0; r.frameOf(dog + ".a1") >= 10 && r.frameOf(dog + ".a1") <= 36; waited += 33) {
    ASSERT_LT(waited, 10000);
    ASSERT_TRUE(r.ok("wait 33"));
  }
  ASSERT_TRUE(r.ok("tap " + dog + ".button") && r.ok("wait 40"));
  Clip* button = resolve(r, dog + ".button");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(r.h.host.runtime().cues().shaking(*button));
  EXPECT_NE(button->drawOffset->x, 0);
  EXPECT_EQ(r.print(dog)["fields"]["stage"], 1);
}

TEST(Room2State, ATargetTappedWithAnEmptyHandShakesWhatItLiesOn) {
  struct Case {
    const char* why;
    std::vector<const char*> given;
    std::vector<int> items;
    std::vector<const char*> reach;  // taps that lead to the target
    const char* target;
    const char* shakes;
  };
  const Case cases[] = {
      {"small frame 1", {}, {}, {"tap room.hit2"}, "room.hitobj1", "room.photoframe1"},
      {"the carousel's keyhole", {}, {}, {"tap room.hit8"}, "room.hitobj7", "room.catpuz"},
      {"the envelope's place for the sheet", {}, {9}, {"tap room.inventory.obj9", "wait 1500", "tap room.panel3_mc.cllue.hclue"}, "room.panel3_mc.cllue.hitobj10", "room.panel3_mc.cllue"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room2 r;
    ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
    for (const char* f : c.given) r.room().flags().set(f);
    for (int n : c.items) r.room().addItem(n);
    for (const char* step : c.reach) ASSERT_TRUE(r.ok(step));
    const nlohmann::json flagsBefore = r.print("flags");
    ASSERT_TRUE(r.ok(std::string("tap ") + c.target) && r.ok("wait 40"));
    Clip* picture = resolve(r, c.shakes);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(r.h.host.runtime().cues().shaking(*picture));
    EXPECT_EQ(r.print("flags"), flagsBefore);
  }
}

// The taps of a playtest that showed nothing, at the stage points the player used. Each must
// answer in a shot taken right after it: a target refuses an empty hand (it shakes), furniture
// bounces, and the watering can works anywhere on the planter.
TEST(Room2State, EveryTapOfThePlaytestAnswersWhereTheFingerLanded) {
  enum class Answer { Refuses, Bounces, Works };
  struct Case {
    const char* why;
    std::vector<const char*> given;
    int hand;                        // the item taken in hand first; 0: none
    std::vector<const char*> reach;  // taps that lead to the scene
    int x, y;  // on the stage
    Answer answer;
    const char* what;  // what shakes or bounces, from the room; for Works the flag the tap sets
  };
  const Case cases[] = {
      {"the wall box under small frame 2, shut", {}, 0, {"hit3"}, 425, 463, Answer::Refuses, "photoframe2"},
      {"small frame 2's own border, empty", {}, 0, {"hit3"}, 330, 100, Answer::Refuses, "photoframe2"},
      {"the empty balloon frame", {}, 0, {"hit3"}, 425, 230, Answer::Refuses, "photoframe2"},
      {"small frame 1's own border, empty", {}, 0, {"hit2"}, 340, 80, Answer::Refuses, "photoframe1"},
      {"the locked cupboard's left door", {}, 0, {"hit9", "hita"}, 370, 420, Answer::Refuses, "bottcups"},
      {"the locked cupboard's handle", {}, 0, {"hit9", "hita"}, 488, 425, Answer::Refuses, "bottcups"},
      {"the locked cupboard's keyhole", {}, 0, {"hit9", "hita"}, 565, 425, Answer::Refuses, "bottcups"},
      {"the brown pot above the cupboard", {}, 0, {"hit9", "hita"}, 425, 120, Answer::Bounces, "brownpot"},
      {"the sofa's pillow", {"ph1"}, 0, {"hit1"}, 332, 345, Answer::Bounces, "sofa"},
      {"the dry plant's leaves", {}, 0, {"hit10"}, 544, 300, Answer::Refuses, "greenpot"},
      {"the dry plant's pot", {}, 0, {"hit10"}, 544, 450, Answer::Refuses, "greenpot"},
      {"small frame 1 with its photo in", {"use1"}, 0, {"hit2"}, 440, 200, Answer::Bounces, "photoframe1"},
      {"the watering can on the pot's body", {}, 13, {"hit10"}, 544, 400, Answer::Works, "use9"},
      {"the watering can on the leaves", {}, 13, {"hit10"}, 544, 250, Answer::Works, "use9"},
      {"the card on the door's lock", {}, 0, {"hit12", "hita1"}, 580, 410, Answer::Bounces, "puzzleb4"},
      {"the booklet's card under the window sill", {}, 0, {"hit6"}, 550, 515, Answer::Bounces, "sillcard"},
      {"the shape board's picture, left", {}, 0, {"hit7", "hitc"}, 450, 295, Answer::Bounces, "puzzleb5"},
      {"the shape board's key card", {}, 0, {"hit7", "hitc"}, 820, 405, Answer::Bounces, "puzzleb5"},
      {"the shape board's lower edge", {}, 0, {"hit7", "hitc"}, 266, 474, Answer::Bounces, "puzzleb5"},
      {"the card of the watered plant", {"use9"}, 0, {"hit10"}, 644, 238, Answer::Bounces, "greenpot"},
      {"the wind-up key on the dashed key drawn above the keyhole", {}, 10, {"hit8"}, 797, 378, Answer::Works, "use7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Room2 r;
    ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
    for (const char* f : c.given) r.room().flags().set(f);
    if (c.hand) r.room().addItem(c.hand);
    for (const char* step : c.reach) ASSERT_TRUE(r.ok(std::string("tap room.") + step));
    if (c.hand) {
      ASSERT_TRUE(r.ok("tap room.inventory.obj" + std::to_string(c.hand)));
    }
    ASSERT_TRUE(r.ok("wait 1000"));
    const nlohmann::json flagsBefore = r.print("flags");
    ASSERT_TRUE(r.ok("tap " + std::to_string(c.x) + " " + std::to_string(c.y)) && r.ok("wait 40"));
    Cues& cues = r.h.host.runtime().cues();
    if (c.answer == Answer::Works) {
      EXPECT_TRUE(r.room().flags().get(c.what));
      continue;
    }
    Clip* picture = resolve(r, std::string("room.") + c.what);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(r.print("flags"), flagsBefore) << "an answer changes nothing";
    EXPECT_EQ(cues.marksShown(Cues::kTapRing), 0) << "more than the faint ring of a tap on nothing";
    if (c.answer == Answer::Refuses) {
      EXPECT_TRUE(cues.shaking(*picture));
      EXPECT_NE(picture->drawOffset->x, 0) << "side to side: not like this";
    } else {
      EXPECT_TRUE(cues.bouncing(*picture));
      EXPECT_FALSE(cues.shaking(*picture)) << "furniture never says no";
      EXPECT_LT(picture->drawOffset->y, -3) << "up and down, clearly off its place";
      EXPECT_EQ(picture->drawOffset->x, 0);
      EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 0);
      ASSERT_TRUE(r.ok("wait 400"));
      EXPECT_EQ(picture->drawOffset->y, 0) << "and back on its place";
    }
  }
}

// A control on a piece of furniture answers for itself: the sofa's seat opens it, and the sofa
// does not bounce under the finger as well.
TEST(Room2State, AControlOnFurnitureAnswersAloneAndTheCardCallsOnceTheSheetIsIn) {
  Room2 r;
  ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
  ASSERT_TRUE(r.ok("tap room.hit1") && r.ok("tap room.sofa.seat1") && r.ok("wait 40"));
  EXPECT_TRUE(r.room().flags().get("ph1"));
  Clip* sofa = resolve(r, "room.sofa");
  ASSERT_NE(sofa, nullptr);
  EXPECT_FALSE(r.h.host.runtime().cues().bouncing(*sofa));
  ASSERT_TRUE(r.ok("tap room.backbtn"));

  // The envelope's card: once the sheet lies in its place, the card is the next thing to press.
  r.room().addItem(9);
  r.room().addItem(15);
  ASSERT_TRUE(r.ok("tap room.inventory.obj9") && r.ok("wait 1500") && r.ok("tap room.panel3_mc.cllue.hclue"));
  // The stencil card in the opened envelope, where the playtest's finger landed: only to read, it hops.
  ASSERT_TRUE(r.ok("wait 500") && r.ok("tap 390 295") && r.ok("wait 40"));
  Clip* envelope = resolve(r, "room.panel3_mc.cllue");
  ASSERT_NE(envelope, nullptr);
  EXPECT_TRUE(r.h.host.runtime().cues().bouncing(*envelope));
  EXPECT_FALSE(r.room().flags().get("use10"));
  ASSERT_TRUE(r.ok("tap room.inventory.obj15") && r.ok("tap room.panel3_mc.cllue.hitobj10"));
  Clip* card = resolve(r, "room.panel3_mc.cllue.join1");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(r.h.host.runtime().cues().beckoning(*card));
  ASSERT_TRUE(r.ok("tap room.panel3_mc.cllue.join1"));
  EXPECT_TRUE(r.room().flags().get("ph11"));
}

}  // namespace
}  // namespace tw::room2test
