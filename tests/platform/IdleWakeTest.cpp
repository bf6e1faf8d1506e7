// When a backend may sleep: a still stage asks for no wake-up at all, anything due or moving asks
// for one at the right time, and sleeping through idle ticks keeps frames on their grid.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/platform/TestStage.h"

namespace tw {
namespace {

class Listener : public Clip {
 public:
  int frames = 0;
  void onFrame() { ++frames; }
};

// A stage with one stopped three-frame timeline, 40 ms after start (the first tick has looked at
// every clip once, so nothing is left to step).
struct Still {
  Still() {
    s.classes.add<Listener>("Listener");
    s.art("box.svg");
    s.symbol(R"({"format":1,"symbol":"Anim","frames":3,"art":[{"file":"box.svg","x":0,"y":0,"w":10,"h":10}]})");
    s.symbol(R"({"format":1,"symbol":"L","class":"Listener"})");
    s.symbol(R"({"format":1,"symbol":"Main","frames":1,"children":[{"name":"a","symbol":"Anim"},{"name":"l","symbol":"L"}]})");
    root = &s.start("Main");
    anim = &root->child("a");
    anim->stop();
    s.rt().advance(40);
  }
  test::TestStage s{"idlewake"};
  Clip* root = nullptr;
  Clip* anim = nullptr;
};

class IdleWakeTest : public ::testing::Test, public Still {};

TEST_F(IdleWakeTest, AStillStageAsksForNoWakeUp) {
  EXPECT_EQ(s.rt().nextWake(), std::nullopt);
  s.rt().advance(60'000);  // a minute of idle ticks, slept through
  EXPECT_EQ(s.rt().nextWake(), std::nullopt);
}

TEST(IdleWake, WhateverIsDueOrMovingWakesAtItsTime) {
  struct Case {
    std::string what;
    std::function<void(Still&)> make;
    std::int64_t wakeIn;  // from now (40 ms): the next tick falls at 66 ms
  };
  const Case cases[] = {
      {"a delay", [](Still& t) { t.s.rt().clock().delay(700, [] {}); }, 700},
      {"a repeating timer", [](Still& t) { t.s.rt().clock().every(1000, [] {}); }, 1000},
      {"a playing timeline", [](Still& t) { t.anim->play(); }, 26},
      {"a tween", [](Still& t) { t.s.rt().tweens().to(*t.anim, Prop::X, 100, 2.0); }, 26},
      {"a frame listener",
       [](Still& t) {
         auto& l = t.root->child<Listener>("l");
         t.s.rt().enterFrame.on(&l, &Listener::onFrame);
       },
       26},
  };
  for (const auto& c : cases) {
    Still t;
    c.make(t);
    auto wake = t.s.rt().nextWake();
    ASSERT_TRUE(wake.has_value()) << c.what;
    EXPECT_EQ(*wake - t.s.rt().now(), c.wakeIn) << c.what;
  }
}

TEST_F(IdleWakeTest, ADelayAfterALongSleepStartsTheTimelineOnTheTickGrid) {
  bool ran = false;
  s.rt().clock().delay(950, [&] {
    ran = true;
    anim->play();
  });
  ASSERT_EQ(s.rt().nextWake(), 990);
  s.rt().advance(950);  // one step over 28 idle ticks, as a backend that slept does
  EXPECT_TRUE(ran);
  EXPECT_EQ(s.rt().nextWake(), 1000);  // tick 30 of the never-moved 30 Hz grid
  s.rt().advance(10);
  EXPECT_EQ(anim->currentFrame(), 2);
  anim->stop();
  s.rt().advance(34);  // a tick notices nothing plays any more
  EXPECT_EQ(s.rt().nextWake(), std::nullopt);
}

TEST_F(IdleWakeTest, AListenerOfARemovedClipNoLongerKeepsTheTicksAwake) {
  auto& l = root->child<Listener>("l");
  s.rt().enterFrame.on(&l, &Listener::onFrame);
  s.rt().advance(100);
  EXPECT_EQ(l.frames, 3);
  root->removeChild(l);
  s.rt().advance(0);
  EXPECT_EQ(s.rt().nextWake(), std::nullopt);
}

}  // namespace
}  // namespace tw
