// The bedroom's rules where they are easy to get wrong: the gates of its four locks, the order
// the music box asks for, the toy that needs item 7 first, the panels' lock flags, and the steps
// a player can walk away from. Each case plays the real room through the driver.
#include <gtest/gtest.h>

#include "platform/Cues.h"
#include "tests/rooms/level1/Room1Play.h"

namespace tw::room1test {
namespace {

// A fresh room on its main view.
struct Room1Test : ::testing::Test {
  Room1 r;
  void SetUp() override {
    ASSERT_TRUE(r.start()) << r.h.err.str();
    ASSERT_TRUE(r.enter());
  }
  // Takes the items that lie free or behind one press, by their scenes.
  void take(std::initializer_list<int> items) {
    for (int n : items) {
      switch (n) {
        case 1: ASSERT_TRUE(r.play({"tap room.hit1", "tap room.sobj1_mc", "tap room.bck_btn"})); break;
        case 2: ASSERT_TRUE(r.play({"tap room.hit2", "tap room.note_holder.sobj2_mc", "tap room.bck_btn"})); break;
        case 4: ASSERT_TRUE(r.play({"tap room.hit4", "tap room.pillow_mc", "tap room.pillow_mc.sobj4_mc", "tap room.bck_btn"})); break;
        case 5: ASSERT_TRUE(r.play({"tap room.hit5", "tap room.light_mc", "tap room.light_mc.sobj5_mc", "tap room.bck_btn"})); break;
        case 8:
          ASSERT_TRUE(r.play({"tap room.hit7", "tap room.dress_mc.dr1_mc", "tap room.dress_mc.dr2_mc", "tap room.dress_mc.dr3_mc",
                              "tap room.dress_mc.dr4_mc", "tap room.dress_mc.sobj8_mc", "tap room.bck_btn"}));
          break;
        case 10: ASSERT_TRUE(r.play({"tap room.hit10", "tap room.sobj10_mc", "tap room.bck_btn"})); break;
        case 11: ASSERT_TRUE(r.play({"tap room.hit11", "tap room.dust_mc", "tap room.dust_mc.sobj11_mc", "tap room.bck_btn"})); break;
        case 12: ASSERT_TRUE(r.play({"tap room.hit12", "tap room.rock_mc", "tap room.rock_mc.sobj12_mc", "tap room.bck_btn"})); break;
        case 15: ASSERT_TRUE(r.play({"tap room.hit14", "tap room.tray_mc.sobj15_mc", "tap room.bck_btn"})); break;
        case 16: ASSERT_TRUE(r.play({"tap room.hit14", "tap room.tray_mc.sobj16_mc", "tap room.bck_btn"})); break;
        default: FAIL() << "item " << n << " is not a free find";
      }
    }
  }
  void typeOnPhone(const std::string& digits) {
    for (char d : digits) ASSERT_TRUE(r.ok(std::string("tap room.pan3_mc.phone1_mc.g") + d));
  }
};

TEST_F(Room1Test, HotspotKShowsSceneKPlusOneAndTheBackControlLeadsToTheMainViewWhereItHides) {
  for (int k : {1, 7, 19}) {
    ASSERT_TRUE(r.ok("tap room.hit" + std::to_string(k)));
    EXPECT_EQ(r.print("room")["label"], "s" + std::to_string(k + 1));
    EXPECT_TRUE(r.print("room.bck_btn")["visible"].get<bool>());
    ASSERT_TRUE(r.ok("tap room.bck_btn"));
    EXPECT_EQ(r.print("room")["label"], "s1");
    EXPECT_FALSE(r.print("room.bck_btn")["visible"].get<bool>());
  }
}

TEST_F(Room1Test, TheKeypadCountsTheNumberOnlyAfterTheShoeAndAWrongEntryMustBeCleared) {
  take({12});
  ASSERT_TRUE(r.select(12));
  typeOnPhone("7384");
  EXPECT_FALSE(r.flag("c9")) << "typed before the shoe was turned over";
  typeOnPhone("1");
  EXPECT_EQ(r.print("room.pan3_mc.phone1_mc.swp_txt")["text"], "7384") << "four digits at most";
  ASSERT_TRUE(r.play({"tap room.pan3_mc.close3_mc", "wait 600"}));
  EXPECT_EQ(r.print("room")["fields"]["cnlt"], 0) << "closing without the call starts the keypad over";
  EXPECT_EQ(r.print("room.pan3_mc.phone1_mc.swp_txt")["text"], "");
  ASSERT_TRUE(r.play({"tap room.hit13", "tap room.shoe_mc", "tap room.bck_btn"}));
  ASSERT_TRUE(r.select(12));
  typeOnPhone("73");
  ASSERT_TRUE(r.ok("tap room.pan3_mc.phone1_mc.clr"));
  typeOnPhone("7384");
  EXPECT_TRUE(r.flag("c9"));
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_TRUE(r.flag("pho1"));
}

TEST_F(Room1Test, TheBagsDialsTurnOnlyIfTheDrawerWasOpenedBeforeTheBagCameIntoView) {
  ASSERT_TRUE(r.play({"tap room.hit9", "tap room.bag_mc.dials_mc.g1"}));
  EXPECT_EQ(r.frameOf("room.bag_mc.dials_mc.g1"), 1) << "dead before the drawer";
  ASSERT_TRUE(r.play({"tap room.bck_btn", "tap room.hit8", "tap room.dro_mc.dro1_mc.dro2_mc", "tap room.bck_btn", "tap room.hit9"}));
  ASSERT_TRUE(r.dials("room.bag_mc.dials_mc", {4, 3, 2}));
  ASSERT_TRUE(r.ok("wait 700"));
  EXPECT_TRUE(r.flag("loli"));
  EXPECT_EQ(r.frameOf("room.bag_mc"), 3);
}

TEST_F(Room1Test, TheLittleBoxOnOneTwoThreeFourOpensOnlyOnAPressMadeAfterThePhoneHasRung) {
  take({11, 12});
  ASSERT_TRUE(r.select(11));
  ASSERT_TRUE(r.dials("room.pan2_mc.lock4_mc.dials_mc", {1, 2, 3, 4}));
  ASSERT_TRUE(r.play({"wait 500", "tap room.pan2_mc.close1_mc", "wait 600"}));
  EXPECT_FALSE(r.flag("cluee"));
  ASSERT_TRUE(r.play({"tap room.hit13", "tap room.shoe_mc", "tap room.bck_btn"}));
  ASSERT_TRUE(r.select(12));
  typeOnPhone("7384");
  ASSERT_TRUE(r.play({"wait 300", "tap room.pan3_mc.close3_mc", "wait 600"}));
  ASSERT_TRUE(r.flag("pho1"));
  ASSERT_TRUE(r.select(11));
  for (int press = 1; press <= 3; ++press) ASSERT_TRUE(r.ok("tap room.pan2_mc.lock4_mc.dials_mc.g1"));
  ASSERT_TRUE(r.ok("wait 500"));
  EXPECT_FALSE(r.flag("cluee")) << "three presses leave dial 1 on the moon";
  ASSERT_TRUE(r.ok("tap room.pan2_mc.lock4_mc.dials_mc.g1"));
  ASSERT_TRUE(r.ok("wait 400"));
  EXPECT_TRUE(r.flag("cluee"));
  EXPECT_EQ(r.strip(), std::vector<int>{11}) << "the phone has done its work";
}

TEST_F(Room1Test, TheLetterGridCountsOnlyAfterTheNoteAndSixPressesOnOneLetterSolveIt) {
  take({2});
  ASSERT_TRUE(r.play({"tap room.hit3", "tap room.mi_mc.mi1_mc.l2", "tap room.mi_mc.mi1_mc.l5"}));
  EXPECT_EQ(r.frameOf("room.mi_mc.mi1_mc.l2"), 1) << "no mark before the note was read";
  EXPECT_EQ(r.print("room.mi_mc.mi1_mc")["fields"]["count"], 1);
  ASSERT_TRUE(r.play({"tap room.bck_btn", "select 2", "tap room.pan4_mc.close4_mc", "wait 500", "tap room.hit3"}));
  ASSERT_TRUE(r.ok("tap room.mi_mc.mi1_mc.l1"));
  EXPECT_EQ(r.frameOf("room.mi_mc.mi1_mc.l1"), 1) << "a letter that is not in the word";
  for (int press = 1; press <= 6; ++press) ASSERT_TRUE(r.ok("tap room.mi_mc.mi1_mc.l2"));
  EXPECT_EQ(r.strip(), std::vector<int>{}) << "the note has done its work";
  ASSERT_TRUE(r.ok("wait 300"));
  EXPECT_TRUE(r.flag("mirror"));
}

// A press the room cannot take yet answers as every refusal in the game does: the control shakes
// and a "no" mark stays where the finger landed, after the shake is over; nothing else changes.
TEST_F(Room1Test, EarlyPressesOnTheKeypadAndTheLetterTilesLeaveTheLastingNoMark) {
  struct Case {
    const char* why;
    std::vector<const char*> before;  // brings the control on screen
    std::string press;
    std::string unchanged;  // a path whose print must not change
    std::vector<const char*> after;
  };
  const std::vector<Case> cases = {
      {"a fifth digit on the keypad",
       {"select 12", "tap room.pan3_mc.phone1_mc.g7", "tap room.pan3_mc.phone1_mc.g3", "tap room.pan3_mc.phone1_mc.g8",
        "tap room.pan3_mc.phone1_mc.g4"},
       "room.pan3_mc.phone1_mc.g1", "room.pan3_mc.phone1_mc.swp_txt", {"tap room.pan3_mc.close3_mc", "wait 600"}},
      {"a letter tile before the note was read", {"tap room.hit3"}, "room.mi_mc.mi1_mc.l2", "room.mi_mc.mi1_mc", {"tap room.bck_btn"}},
  };
  take({12});
  Cues& cues = r.h.host.runtime().cues();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    for (const char* line : c.before) ASSERT_TRUE(r.play({line}));
    ASSERT_TRUE(r.ok("wait 1100"));  // any mark of the steps before has gone
    const nlohmann::json before = r.print(c.unchanged);
    const nlohmann::json flags = r.print("flags");
    ASSERT_TRUE(r.ok("tap " + c.press) && r.ok("wait 400"));
    EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 1) << "still there after the shake";
    EXPECT_EQ(r.print(c.unchanged), before);
    EXPECT_EQ(r.print("flags"), flags);
    ASSERT_TRUE(r.ok("wait 700"));
    EXPECT_EQ(cues.marksShown(Cues::kRefusedMark), 0) << "and gone a second after";
    for (const char* line : c.after) ASSERT_TRUE(r.play({line}));
  }
}

TEST_F(Room1Test, TheToyTakesItsBlocksOnlyOnceItem7HasBeenFound) {
  take({8});
  ASSERT_TRUE(r.play({"tap room.hit17", "select 8", "tap room.hitobj6"}));
  EXPECT_FALSE(r.flag("h8"));
  EXPECT_EQ(r.strip(), std::vector<int>{8});
  EXPECT_EQ(r.print("room")["fields"]["dummyObject"], nullptr) << "a refused use drops the selection";
}

// Two things that want something else first answer a tap without changing the room: the
// sleeping cat stirs (it is the bowl that wants the treat), and the toy looks not-yet until the
// card that shows its blocks has been found.
TEST_F(Room1Test, TheSleepingCatStirsAndTheToyLooksNotYetUntilItsCardIsFound) {
  auto clip = [&](const char* path) {
    std::string error;
    Clip* c = r.h.driver.resolve(path, &error);
    EXPECT_NE(c, nullptr) << error;
    return c;
  };
  ASSERT_TRUE(r.play({"tap room.hit6", "tap room.cat_mc"}));
  Clip* cat = clip("room.cat_mc");
  ASSERT_NE(cat, nullptr);
  EXPECT_TRUE(r.h.host.runtime().cues().shaking(*cat));
  EXPECT_EQ(r.frameOf("room.cat_mc"), 1);
  EXPECT_FALSE(r.flag("cat"));

  ASSERT_TRUE(r.play({"tap room.bck_btn", "tap room.hit17"}));
  Clip* toy = clip("room.poms_mc");
  ASSERT_NE(toy, nullptr);
  EXPECT_TRUE(toy->dimmed) << "before the card";
  r.room().addItem(7);
  ASSERT_TRUE(r.play({"tap room.bck_btn", "tap room.hit17"}));
  toy = clip("room.poms_mc");
  ASSERT_NE(toy, nullptr);
  EXPECT_FALSE(toy->dimmed) << "with the card";
}

TEST_F(Room1Test, TheMusicBoxTakesTheHeartMoonAndStarOnlyInOrderAndOnlyAfterTheEmbroidery) {
  // The three items come from the end of long chains; the table's order is what is tested here,
  // so they are handed over as a pick-up would.
  take({1});
  for (int n : {14, 19, 3, 9}) r.room().addItem(n);
  struct Case {
    int item, target;
    bool fires;
    const char* why;
  };
  const Case before[] = {{14, 9, false, "before the embroidery was seen"}};
  const Case after[] = {{19, 10, false, "the moon before the heart"}, {3, 11, false, "the star before the moon"},
                        {9, 12, false, "the silver key before the gems"},
                        {14, 9, true, "the heart first"},            {3, 11, false, "the star before the moon"},
                        {19, 10, true, "then the moon"},             {3, 11, true, "then the star"}};
  ASSERT_TRUE(r.select(1));
  for (const Case& c : before) {
    ASSERT_TRUE(r.select(c.item));
    ASSERT_TRUE(r.ok("tap room.pan6_mc.thamb_mc.hitobj" + std::to_string(c.target)));
    EXPECT_EQ(r.room().stageFixed, c.fires) << c.why;
  }
  ASSERT_TRUE(r.play({"tap room.pan6_mc.close6_mc", "wait 500", "tap room.hit18", "tap room.bck_btn", "select 1"}));
  for (const Case& c : after) {
    ASSERT_TRUE(r.select(c.item));
    // Every socket and the lock's keyhole stand there from the start, so a try out of turn is
    // taken and refused where it was made: the item in hand shakes its head.
    ASSERT_TRUE(r.ok("tap room.pan6_mc.thamb_mc.hitobj" + std::to_string(c.target))) << c.why;
    EXPECT_EQ(r.room().stageFixed, c.fires) << c.why;
    if (!c.fires) {
      EXPECT_TRUE(r.h.host.runtime().cues().shaking(r.room().strip.icon(c.item))) << c.why;
    }
  }
  EXPECT_TRUE(r.flag("h3"));
  EXPECT_FALSE(r.flag("kke")) << "the key waits for the lock's own keyhole";
}

TEST_F(Room1Test, TheDoorKeyComesOnlyAfterTheMusicBoxWasClosedAndOpenedAgain) {
  take({1});
  ASSERT_TRUE(r.play({"tap room.hit18", "tap room.bck_btn"}));
  for (int n : {14, 19, 3, 9}) r.room().addItem(n);
  ASSERT_TRUE(r.play({"select 1", "select 14", "tap room.pan6_mc.thamb_mc.hitobj9", "select 19", "tap room.pan6_mc.thamb_mc.hitobj10",
                      "select 3", "tap room.pan6_mc.thamb_mc.hitobj11", "wait 300"}));
  EXPECT_FALSE(r.print("room.panelStop_mc")["visible"].get<bool>()) << "the box's animation takes the blocker down";
  ASSERT_TRUE(r.play({"select 9", "tap room.pan6_mc.thamb_mc.fine_mc.hitobj12"}));
  EXPECT_FALSE(r.flag("kke")) << "rule 13 wants the panel open";
  ASSERT_TRUE(r.play({"tap room.pan6_mc.close6_mc", "wait 500", "select 1", "select 9", "tap room.pan6_mc.thamb_mc.fine_mc.hitobj12"}));
  EXPECT_TRUE(r.flag("kke"));
}

TEST_F(Room1Test, PanelLockFlagsAfterOpeningAndClosingPanelsInTurnAndOneOverAnother) {
  take({4, 10, 1});
  auto locks = [&] {
    nlohmann::json f = r.print("room")["fields"];
    std::string set;
    for (int n : {1, 2, 4, 7, 10, 11, 12})
      if (f["p" + std::to_string(n)].get<bool>()) set += "p" + std::to_string(n) + " ";
    return set;
  };
  ASSERT_TRUE(r.select(4));
  EXPECT_EQ(locks(), "p1 p2 p4 p7 p11 p12 ");
  ASSERT_TRUE(r.select(1));
  EXPECT_EQ(r.print("room")["fields"]["openPanels"], nlohmann::json::array({4})) << "item 1 only selected";
  EXPECT_EQ(r.print("room")["fields"]["dummyObject"], 1);
  ASSERT_TRUE(r.select(10));
  EXPECT_EQ(r.print("room")["fields"]["openPanels"], nlohmann::json::array({4, 10})) << "item 10's panel opens over item 4's";
  EXPECT_EQ(locks(), "p1 p2 p4 p7 p10 p11 p12 ");
  ASSERT_TRUE(r.play({"tap room.pan5_mc.close5_mc", "wait 500"}));
  EXPECT_EQ(locks(), "p1 p2 p4 p7 p11 p12 ") << "the panel beneath keeps its locks";
  EXPECT_TRUE(r.print("room.panelStop_mc")["visible"].get<bool>()) << "and its blocker";
  ASSERT_TRUE(r.play({"tap room.pan_mc.close_mc", "wait 500"}));
  EXPECT_EQ(locks(), "");
  EXPECT_FALSE(r.print("room.panelStop_mc")["visible"].get<bool>());
  EXPECT_EQ(r.print("room")["fields"]["dummyObject"], 10) << "closing keeps the selection";
  ASSERT_TRUE(r.select(1));
  EXPECT_EQ(locks(), "p1 p2 p4 p7 p10 p11 p12 ");
  ASSERT_TRUE(r.play({"tap room.pan6_mc.close6_mc", "wait 500"}));
  EXPECT_EQ(locks(), "");
  EXPECT_EQ(r.print("room.pan6_mc")["x"], -737.65);
}

TEST_F(Room1Test, Item4LeavesOnTheFirstCloseAfterItsTreatWasTakenAndOnlyThen) {
  take({4, 5});
  ASSERT_TRUE(r.play({"select 4", "tap room.pan_mc.close_mc", "wait 500"}));
  EXPECT_EQ(r.strip(), (std::vector<int>{4, 5}));
  ASSERT_TRUE(r.play({"select 4", "select 5", "tap room.pan_mc.hitobj1", "tap room.pan_mc.sobj6_mc", "tap room.pan_mc.close_mc", "wait 500"}));
  EXPECT_EQ(r.strip(), std::vector<int>{6});
  EXPECT_TRUE(r.flag("aa6"));
  EXPECT_FALSE(r.print("room.panel_mc.obj4")["visible"].get<bool>());
}

TEST_F(Room1Test, ASelectedItemStillWorksAfterTheMainViewClearedItsGlow) {
  take({4, 5});
  ASSERT_TRUE(r.play({"select 4", "select 5", "tap room.pan_mc.hitobj1", "tap room.pan_mc.sobj6_mc", "tap room.pan_mc.close_mc", "wait 500",
                      "tap room.hit6", "select 6", "tap room.bck_btn", "tap room.hit6", "tap room.hitobj2"}));
  EXPECT_TRUE(r.flag("h6"));
}

// Steps that run after a use, which the player can walk away from within their few hundred ms:
// the next visit finishes them, so no item is lost.
TEST_F(Room1Test, ACatLeftMidMealFinishesItOnTheNextVisit) {
  take({4, 5});
  ASSERT_TRUE(r.play({"select 4", "select 5", "tap room.pan_mc.hitobj1", "tap room.pan_mc.sobj6_mc", "tap room.pan_mc.close_mc", "wait 500",
                      "tap room.hit6", "select 6", "tap room.hitobj2", "tap room.bck_btn", "wait 400", "tap room.hit6", "wait 300"}));
  EXPECT_TRUE(r.flag("cat"));
  EXPECT_EQ(r.frameOf("room.cat_mc"), 4);
}

// The main view's small pictures of the pillow, the bag and the rug stand still on the state the
// room gives them: a fresh room shows them untouched, however long the player looks.
TEST_F(Room1Test, AFreshMainViewShowsThePillowTheBagAndTheRugUntouched) {
  ASSERT_TRUE(r.ok("wait 2000"));
  for (const char* prop : {"room.soba_mc", "room.bag_mc", "room.mat1_mc"}) EXPECT_EQ(r.frameOf(prop), 1) << prop;
}

// Once the hatch under the rug is open, the main view draws it open: its shut lid and keyhole
// are gone.
TEST_F(Room1Test, TheMainViewDrawsTheHatchOpenOnceItsLockHasTurned) {
  take({15});
  ASSERT_TRUE(r.play({"tap room.hit16", "tap room.mat_mc", "select 15", "tap room.mat_mc.hitobj3", "wait 600", "tap room.bck_btn"}));
  ASSERT_TRUE(r.flag("pomx1"));
  EXPECT_EQ(r.frameOf("room.mat1_mc"), 6);
  EXPECT_EQ(r.run("print room.mat1_mc.lock1_mc").rfind("error", 0), 0u);
}

TEST_F(Room1Test, TheSixthItemEnablesTheNextPageAtOnce) {
  take({1, 2, 4, 5, 10});
  EXPECT_EQ(r.print("room.next_hit")["visible"], true);
  take({15});
  EXPECT_EQ(r.print("room.next_hit")["visible"], false);
  EXPECT_EQ(r.print("room.next_inv")["alpha"], 1);
}

}  // namespace
}  // namespace tw::room1test
