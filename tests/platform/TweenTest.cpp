// Tweens glide on the runtime's clock and complete as an event of their own.
#include <gtest/gtest.h>

#include "tests/platform/TestStage.h"

namespace tw {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.art("box.svg");
    s.symbol(R"({"format":1,"symbol":"Main","children":[{"name":"panel","symbol":"Box","x":-737.65,"y":309.95}]})");
    s.symbol(R"({"format":1,"symbol":"Box","art":[{"file":"box.svg","x":0,"y":0,"w":10,"h":10}]})");
  }
  test::TestStage s{"tween"};
};

TEST_F(TweenTest, ReachesItsTargetAtItsTimeAndThenCompletes) {
  Clip& panel = s.start("Main").child("panel");
  int done = 0;
  s.rt().tweens().to(panel, Prop::X, 527.35, 1.0, [&] { ++done; });
  s.rt().advance(500);
  EXPECT_NEAR(panel.x, (-737.65 + 527.35) / 2, 1e-9);
  EXPECT_EQ(done, 0);
  s.rt().advance(499);
  EXPECT_EQ(done, 0);
  s.rt().advance(1);
  EXPECT_DOUBLE_EQ(panel.x, 527.35);
  EXPECT_EQ(done, 1);
  s.rt().advance(5000);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheOld) {
  Clip& panel = s.start("Main").child("panel");
  std::string log;
  s.rt().tweens().to(panel, Prop::Alpha, 0, 0.7, [&] { log += "first"; });
  s.rt().advance(100);
  s.rt().tweens().to(panel, Prop::Alpha, 1, 0.7, [&] { log += "second"; });
  s.rt().advance(1000);
  EXPECT_EQ(log, "second");
  EXPECT_DOUBLE_EQ(panel.alpha, 1);
}

TEST_F(TweenTest, APulseRepeatsWithItsRestUntilTheClipIsGone) {
  Clip& root = s.start("Main");
  Clip& panel = root.child("panel");
  s.rt().tweens().pulse(panel, Prop::Scale, 1.2, 0.5, 0.2);
  s.rt().advance(500);
  EXPECT_DOUBLE_EQ(panel.scaleX, 1.2);
  s.rt().advance(500);
  EXPECT_DOUBLE_EQ(panel.scaleX, 1.0);
  s.rt().advance(200 + 250);  // rest, then half way up again
  EXPECT_NEAR(panel.scaleX, 1.1, 1e-9);
  root.removeChild(panel);
  s.rt().advance(5000);  // nothing runs on the removed clip (the sanitizers would see it)
  EXPECT_FALSE(s.rt().tweens().any());
}

// Stopped on the way up, on the way down or in its rest, a pulse puts the value back where it
// started and never comes back: nothing is left due for it, so the loop may sleep.
TEST_F(TweenTest, AStoppedPulseRestsAtItsStartAndNeverRunsAgain) {
  Clip& root = s.start("Main");
  Clip& panel = root.child("panel");
  for (std::int64_t stopAt : {250, 750, 1100}) {
    SCOPED_TRACE(stopAt);
    panel.scaleX = panel.scaleY = 1;
    s.rt().tweens().pulse(panel, Prop::Scale, 1.2, 0.5, 0.2);
    s.rt().advance(stopAt);
    s.rt().tweens().stopPulse(panel, Prop::Scale);
    EXPECT_DOUBLE_EQ(panel.scaleX, 1.0);
    s.rt().advance(5000);
    EXPECT_DOUBLE_EQ(panel.scaleX, 1.0);
    EXPECT_FALSE(s.rt().tweens().any());
    EXPECT_FALSE(s.rt().nextWake().has_value()) << "something of the pulse is still due";
  }
}

}  // namespace
}  // namespace tw
