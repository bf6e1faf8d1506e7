// Controls, holders, twins, targets, hotspots and drivers: what a press on a prop does.
#include <gtest/gtest.h>

#include "tests/props/PropTest.h"

namespace tw::test {
namespace {

TEST_F(PropTest, AConditionalPressDoesNothingAndStaysArmedThenJumpsToAsceneWithTheCoverLeftUp) {
  enter("s2");
  Clip& button = part("redbut1", "buttt");
  room->mark();
  tap(button);  // before item 1 is placed
  EXPECT_EQ(prop("redbut1").currentFrame(), 1);
  EXPECT_FALSE(flag("ph12"));
  EXPECT_TRUE(room->calls.empty());

  set("use1");
  tap(button);  // the same control, still armed
  EXPECT_TRUE(flag("ph12"));
  EXPECT_EQ(prop("redbut1").currentFrame(), 2);
  wait(299);
  EXPECT_EQ(room->currentLabel(), "s2");
  wait(1);
  EXPECT_EQ(room->currentLabel(), "s4");
  // The jump never takes the cover down: the scene it leads to does.
  EXPECT_EQ(room->calls, (std::vector<std::string>{"cover on@0", "showScene s4@300"}));
  EXPECT_TRUE(room->cover);
}

TEST_F(PropTest, APressControlChainsToTheNextFrameWhoseHolderOffersItsItems) {
  enter("s1");
  prop("sofa").gotoAndStop(1);  // shown again by the scene script: armed once all the same
  room->mark();
  tap(part("sofa", "seat1"));
  EXPECT_TRUE(flag("ph1"));
  EXPECT_EQ(prop("sofa").currentFrame(), 2);
  EXPECT_EQ(room->calls, (std::vector<std::string>{"armPickUp object1@0", "armPickUp object2@0"}));
  EXPECT_TRUE(part("sofa", "object1").buttonMode);
  tap(part("sofa", "object2"));
  EXPECT_TRUE(flag("n2"));
  EXPECT_FALSE(part("sofa", "object2").visible);
}

// A holder has the room arm its pick-ups (the room hides one taken elsewhere: room 2's holder
// test); its twin hides the same items itself and offers nothing.
TEST(PropHolders, AHolderAndItsTwinNeverOfferATakenItem) {
  struct Case {
    const char* scene;
    std::vector<std::string> takenBefore;
    bool visible9, visible10;
    std::vector<std::string> calls;
  } cases[] = {
      {"s1", {}, true, true, {"armPickUp object9@0", "armPickUp object10@0"}},
      {"bg1", {}, true, true, {}},
      {"bg1", {"n10"}, true, false, {}},
      {"bg1", {"n9", "n10"}, false, false, {}},
  };
  for (const auto& c : cases) {
    PropWorld w;
    for (const auto& f : c.takenBefore) w.set(f);
    w.enter(c.scene);
    w.room->mark();
    Clip& holder = w.prop("holder");
    holder.gotoAndStop(2);  // the room shows it after a step of the chain
    const std::string where = std::string(c.scene) + " with " + std::to_string(c.takenBefore.size()) + " taken";
    EXPECT_EQ(holder.child("object9").visible, c.visible9) << where;
    EXPECT_EQ(holder.child("object10").visible, c.visible10) << where;
    EXPECT_EQ(w.room->calls, c.calls) << where;
    if (std::string(c.scene) == "bg1")
      for (const char* n : {"object9", "object10"}) {
        EXPECT_FALSE(holder.child(n).buttonMode) << where;
        EXPECT_FALSE(holder.child(n).hasListeners(Pointer::Down)) << where;
      }
  }
}

TEST_F(PropTest, ATwinArmsNoControl) {
  Clip& twin = prop("sofa");  // the main view's copy
  EXPECT_FALSE(part("sofa", "seat1").buttonMode);
  tap(part("sofa", "seat1"));
  EXPECT_EQ(twin.currentFrame(), 1);
  EXPECT_FALSE(flag("ph1"));
}

TEST_F(PropTest, ATargetHolderArmsItsTargetWithTheRoomsHitfunction) {
  enter("s7");
  room->mark();
  tap(part("cllue", "hclue"));
  EXPECT_TRUE(flag("ph9"));
  Clip& target = part("cllue", "hitobj10");
  EXPECT_TRUE(target.buttonMode);
  tap(target);
  prop("cllue").gotoAndStop(3);  // what the use rule does
  tap(part("cllue", "join1"));
  EXPECT_TRUE(flag("ph11"));
  EXPECT_EQ(prop("cllue").currentFrame(), 4);
  EXPECT_EQ(room->calls, (std::vector<std::string>{"armTarget hitobj10@0", "hitfunction hitobj10@0"}));
}

TEST_F(PropTest, AHotspotOnlyShowsItsLabel) {
  enter("s4");
  prop("photoframe3").gotoAndStop(5);
  room->mark();
  tap(part("photoframe3", "zoomswap"));
  EXPECT_EQ(room->calls, (std::vector<std::string>{"showScene s18@0"}));
  EXPECT_EQ(room->currentLabel(), "s18");
}

TEST_F(PropTest, EachWheelTurnPlaysOneSegmentOfTheOtherPropUnderTheCover) {
  enter("s8");
  Clip& wheel = prop("wheel");
  Clip& pot = prop("brownpot");
  EXPECT_EQ(wheel.findChild("wh2"), nullptr);  // only once the first turn is done
  room->mark();
  tap(part("wheel", "wh1"));  // before item 11 is placed
  EXPECT_EQ(wheel.currentFrame(), 1);
  EXPECT_EQ(pot.currentFrame(), 1);
  EXPECT_TRUE(room->calls.empty());

  set("use11");
  struct Turn {
    const char* control;
    const char* flag;
    int from, to;
  } turns[] = {{"wh1", "ph18", 3, 8}, {"wh2", "ph19", 9, 15}, {"wh3", "ph20", 16, 21}};
  int wheelFrame = 1;
  for (const auto& t : turns) {
    room->mark();
    tap(part("wheel", t.control));
    EXPECT_TRUE(flag(t.flag)) << t.control;
    EXPECT_EQ(wheel.currentFrame(), ++wheelFrame) << t.control;
    EXPECT_EQ(pot.currentFrame(), t.from) << t.control;
    EXPECT_TRUE(pot.isPlaying()) << t.control;
    EXPECT_TRUE(room->cover) << t.control;
    wait(2000);
    EXPECT_EQ(pot.currentFrame(), t.to) << t.control;
    EXPECT_FALSE(pot.isPlaying()) << t.control;
    ASSERT_EQ(room->calls.size(), 2u) << t.control;
    EXPECT_EQ(room->calls[0], "cover on@0");
    EXPECT_EQ(room->calls[1].rfind("cover off@", 0), 0u);
  }
  // The last segment shows item 12 without offering it, and leads on to the pot from below.
  Clip& item = part("brownpot", "object12");
  EXPECT_TRUE(item.visible);
  EXPECT_FALSE(item.hasListeners(Pointer::Down));
  tap(part("brownpot", "botkey"));
  EXPECT_EQ(room->currentLabel(), "s10");
}

TEST_F(PropTest, AButtonThatIsItsOwnControlFillsItsCupOnceAndShowsItFullAfterwards) {
  enter("s13");
  Clip& milk = room->child("panel1_mc").child("milk1");
  tap(milk);
  EXPECT_TRUE(flag("ph10"));
  EXPECT_EQ(milk.currentFrame(), 2);
  Clip& cup = room->child("panel1_mc").child("maker").child("t1");
  EXPECT_EQ(cup.currentFrame(), 2);
  EXPECT_TRUE(cup.isPlaying());
  wait(1000);
  EXPECT_EQ(cup.currentFrame(), 9);
  EXPECT_FALSE(cup.isPlaying());
  EXPECT_TRUE(flag("ph13"));

  // Shown again with its cup's flag true, the button shows the cup full at once.
  enter("bg1");
  enter("s13");
  Clip& milkAgain = room->child("panel1_mc").child("milk1");
  milkAgain.gotoAndStop(2);
  Clip& cupAgain = room->child("panel1_mc").child("maker").child("t1");
  EXPECT_EQ(cupAgain.currentFrame(), 9);
  EXPECT_FALSE(cupAgain.isPlaying());
}

}  // namespace
}  // namespace tw::test
