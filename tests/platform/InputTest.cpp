// Pointer input: what the finger reaches, who hears it, and that nothing runs on a clip that is gone.
#include <gtest/gtest.h>

#include "tests/platform/TestStage.h"

namespace tw {
namespace {

// A screen with two buttons, a cover that can lie over the first, and a drag handle.
class Screen : public Clip {
 public:
  // Handlers append here in the order they run, and tests compare the whole list, so a call too
  // many fails as surely as a missing one.
  std::vector<std::string> heard;
  int presses = 0;
  void init() override {
    // Main has two frames and b1 is only on the first, so a running timeline would take b1 away as
    // soon as time advanced.
    stop();
    // The cover fills 1056 x 620 from the origin and lies over both buttons, so left visible it
    // would take their presses.
    child("cover").visible = false;
  }
  void pressed(PointerEvent& e) {
    ++presses;
    // The target is the deepest clip hit and stays the same while the event bubbles; currentTarget
    // is the clip whose listener is running.
    heard.push_back(e.target->name + "@" + e.currentTarget->name);
  }
  // Leaves the frame that holds the pressed button, destroying it from inside its own handler.
  void leave(PointerEvent&) {
    gotoAndStop(2);
    // This still runs on the screen, which outlives the button that gotoAndStop(2) removed.
    heard.push_back("left");
  }
  void later(PointerEvent&) {
    // The delay belongs to b1, not to the screen, so removing b1 has to cancel it.
    child("b1").delay(100, [this] { heard.push_back("late"); });
  }
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.classes.add<Screen>("Screen");
    s.art("box.svg");
    // The art is centred on the clip's origin: b1 at (100, 100) covers 80 to 120 each way and its
    // icon 95 to 105. A tap at (100, 100) therefore hits the icon, and one at (110, 110) the
    // button itself.
    s.symbol(R"({"format":1,"symbol":"Btn","art":[{"file":"box.svg","x":-20,"y":-20,"w":40,"h":40}],
      "children":[{"name":"icon","symbol":"Small","x":0,"y":0}]})");
    s.symbol(R"({"format":1,"symbol":"Small","art":[{"file":"box.svg","x":-5,"y":-5,"w":10,"h":10}]})");
    s.symbol(R"({"format":1,"symbol":"Cover","art":[{"file":"box.svg","x":0,"y":0,"w":1056,"h":620}]})");
    s.symbol(R"({"format":1,"symbol":"Main","class":"Screen","frames":2,"children":[
      {"name":"b1","symbol":"Btn","x":100,"y":100,"frames":1},
      {"name":"b2","symbol":"Btn","x":300,"y":100,"scale":2,"rotation":45},
      {"name":"cover","symbol":"Cover"}]})");
  }
  // The cast holds only after s.start("Main"), because Main names Screen as its class.
  Screen& screen() { return static_cast<Screen&>(*s.rt().root()); }
  test::TestStage s{"input"};
};

TEST_F(InputTest, EventsBubbleFromTheDeepestClipWithTargetAndCurrentTarget) {
  s.start("Main");
  screen().child("b1").on(Pointer::Down, &screen(), &Screen::pressed);
  screen().on(Pointer::Down, &screen(), &Screen::pressed);
  s.tapAt(100, 100);  // on the icon inside b1
  EXPECT_EQ(screen().heard, (std::vector<std::string>{"icon@b1", "icon@root"}));
}

TEST_F(InputTest, ArmingTwiceArmsOnceAndDisarmingStopsIt) {
  s.start("Main");
  Clip& b1 = screen().child("b1");
  b1.on(Pointer::Click, &screen(), &Screen::pressed);
  // The same clip, event, object and method make the same listener, which is also how off finds it
  // below.
  b1.on(Pointer::Click, &screen(), &Screen::pressed);
  s.tapAt(110, 110);
  EXPECT_EQ(screen().presses, 1);
  b1.off(Pointer::Click, &screen(), &Screen::pressed);
  s.tapAt(110, 110);
  EXPECT_EQ(screen().presses, 1);
}

TEST_F(InputTest, ACoverOnTopSwallowsThePress) {
  s.start("Main");
  screen().child("b1").on(Pointer::Down, &screen(), &Screen::pressed);
  screen().child("cover").visible = true;
  EXPECT_EQ(s.rt().hitTest(100, 100)->name, "cover");
  s.tapAt(100, 100);
  EXPECT_EQ(screen().presses, 0);
  screen().child("cover").visible = false;
  s.tapAt(100, 100);
  EXPECT_EQ(screen().presses, 1);
}

TEST_F(InputTest, HitTestingFollowsScaleAndRotation) {
  s.start("Main");
  // b2 is 40 units square, doubled and turned 45 degrees about (300, 100): its corner reaches out to ~56.
  EXPECT_EQ(s.rt().hitTest(300, 100 - 50)->name, "b2");
  // (45, -45) from the centre lies inside the box drawn around the turned square, which reaches
  // about 56.6, but outside the square, whose sides are 40 from the centre. Only a test in the
  // clip's own space gets this right.
  EXPECT_EQ(s.rt().hitTest(300 + 45, 100 - 45)->name, "stage");
  // The point is 28.28 straight above the centre. Turning it back by 45 degrees gives (-20, -20),
  // and halving for the scale gives (-10, -10).
  Point local = screen().child("b2").globalToLocal({300, 100 - 40 * std::sqrt(2.0) / 2});
  EXPECT_NEAR(local.x, -10, 1e-9);
  EXPECT_NEAR(local.y, -10, 1e-9);
}

TEST_F(InputTest, ASceneChangeFromInsideAHandlerOfTheClipItDestroysIsSafe) {
  s.start("Main");
  Clip& b1 = screen().child("b1");
  // This listener is added ahead of leave so that the delay can be set while b1 still exists.
  b1.on(Pointer::Down, &screen(), &Screen::later);
  b1.on(Pointer::Down, &screen(), &Screen::leave);
  b1.on(Pointer::Up, &screen(), &Screen::pressed);
  s.tapAt(100, 100);
  EXPECT_EQ(screen().findChild("b1"), nullptr);
  s.rt().advance(500);
  // The up landed on what lies there now, and b1's delay died with it.
  EXPECT_EQ(screen().heard, (std::vector<std::string>{"left"}));
}

TEST_F(InputTest, ADragSeesStageWideMovesAndTheUpOutsideEverything) {
  s.start("Main");
  std::vector<std::string> seen;
  s.rt().stage().on(Pointer::Move, "drag", [&](PointerEvent& e) { seen.push_back("move " + e.target->name); });
  s.rt().stage().on(Pointer::Up, "drop", [&](PointerEvent& e) { seen.push_back("up " + e.target->name); });
  s.rt().pointerDown(100, 100);
  // The press began on b1, yet the move reports the stage, because nothing visible lies at (600,
  // 500).
  s.rt().pointerMove(600, 500);
  s.rt().pointerUp(600, 500);
  EXPECT_EQ(seen, (std::vector<std::string>{"move stage", "up stage"}));
}

TEST_F(InputTest, OverAndOutFollowThePointer) {
  s.start("Main");
  std::string log;
  Clip& b1 = screen().child("b1");
  b1.on(Pointer::Over, "o", [&](PointerEvent&) { log += "over,"; });
  b1.on(Pointer::Out, "x", [&](PointerEvent&) { log += "out,"; });
  s.rt().pointerMove(500, 500);
  s.rt().pointerMove(115, 115);
  s.rt().pointerMove(500, 500);
  EXPECT_EQ(log, "over,out,");
}

TEST_F(InputTest, BoundingBoxOverlap) {
  s.start("Main");
  // b1 spans x from 80 to 120 and b2's bounds run from about 243 to 357. At x 280 b1 spans 260 to
  // 300 and overlaps.
  EXPECT_FALSE(screen().child("b1").hitTestObject(screen().child("b2")));
  screen().child("b1").x = 280;
  EXPECT_TRUE(screen().child("b1").hitTestObject(screen().child("b2")));
}

}  // namespace
}  // namespace tw
