// Frame changes: who leaves, who enters, in which order, and what survives a span.
#include <gtest/gtest.h>

#include "tests/platform/TestStage.h"

namespace tw {
namespace {

struct Log {
  std::string text;
};

// A clip that writes what happens to it into a shared log.
class Noisy : public Clip {
 public:
  Log* log = nullptr;
  void init() override {
    log = sharedLog();
    log->text += name + ":init,";
    addFrameScript(1, [this] { log->text += name + ":1,"; });
  }
  static Log* sharedLog() {
    static Log l;  // test-only: one log for all noisy clips of a test
    return &l;
  }
};

class Parent : public Clip {
 public:
  void init() override {
    Log* log = Noisy::sharedLog();
    addFrameScript(2, [log, this] {
      log->text += "P:2(a " + std::string(findChild("a") ? "there" : "gone") + "),";
    });
    addFrameScript(3, [log] { log->text += "P:3,"; });
  }
};

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Noisy::sharedLog()->text.clear();
    s.classes.add<Noisy>("Noisy");
    s.classes.add<Parent>("Parent");
    s.art("box.svg");
    s.symbol(R"({"format":1,"symbol":"N","class":"Noisy","art":[{"file":"box.svg","x":0,"y":0,"w":10,"h":10}]})");
    s.symbol(R"({"format":1,"symbol":"P","class":"Parent","frames":3,"labels":{"two":2},
      "children":[{"name":"a","symbol":"N","frames":1},{"name":"b","symbol":"N","frames":[2,3]},
                  {"name":"m","symbol":"N","frames":[1,3],"keys":[{"frame":1,"x":0,"rotation":0},{"frame":3,"x":100,"rotation":90}]}]})");
    s.symbol(R"({"format":1,"symbol":"Main","frames":1,"children":[{"name":"p","symbol":"P"}]})");
  }
  test::TestStage s{"timeline"};
};

TEST_F(TimelineTest, ChildrenLeaveThenNewOnesEnterThenTheParentScriptRuns) {
  Clip& root = s.start("Main");
  Clip& p = root.child("p");
  p.stop();
  Noisy::sharedLog()->text.clear();
  p.gotoAndStop("two");
  EXPECT_EQ(Noisy::sharedLog()->text, "b:init,b:1,P:2(a gone),");
}

TEST_F(TimelineTest, ReshowingAFrameRunsItsScriptAgainAndKeepsItsChildren) {
  Clip& p = s.start("Main").child("p");
  p.gotoAndStop(2);
  Clip* b = p.findChild("b");
  b->x = 42;
  Noisy::sharedLog()->text.clear();
  p.gotoAndStop(2);
  EXPECT_EQ(Noisy::sharedLog()->text, "P:2(a gone),");
  EXPECT_EQ(p.findChild("b"), b);
  // A span that covers both frames keeps the child and its state.
  p.gotoAndStop(3);
  EXPECT_EQ(p.findChild("b"), b);
  EXPECT_EQ(b->x, 42);
}

TEST_F(TimelineTest, MotionKeyframesInterpolateLinearly) {
  Clip& p = s.start("Main").child("p");
  p.gotoAndStop(2);
  EXPECT_DOUBLE_EQ(p.child("m").x, 50);
  EXPECT_DOUBLE_EQ(p.child("m").rotation, 45);
  p.gotoAndStop(3);
  EXPECT_DOUBLE_EQ(p.child("m").x, 100);
}

TEST_F(TimelineTest, PlayingClipsStepOneFrameATickAndLoop) {
  Clip& p = s.start("Main").child("p");
  EXPECT_TRUE(p.isPlaying());  // a timeline plays until a script stops it
  s.rt().advance(34);          // the first tick falls at 33 ms
  EXPECT_EQ(p.currentFrame(), 2);
  s.rt().advance(67);
  EXPECT_EQ(p.currentFrame(), 1);  // 3 frames a cycle: back to the first
}

TEST_F(TimelineTest, AMissingChildOrLabelIsAFaultNamingTheClipAndFrame) {
  Clip& p = s.start("Main").child("p");
  p.stop();
  try {
    p.child("nothing");
    FAIL() << "no fault";
  } catch (const LayoutFault& f) {
    EXPECT_NE(std::string(f.what()).find("p (Parent, frame 1): no child \"nothing\""), std::string::npos) << f.what();
  }
  EXPECT_THROW(p.gotoAndStop("nolabel"), LayoutFault);
  s.rt().setFaultMode(FaultMode::LogOnce);
  p.child("nothing").visible = false;  // released game: logged once, and nothing happens
  p.child("nothing");
  EXPECT_EQ(s.err.str().find("no child"), s.err.str().rfind("no child"));
}

}  // namespace
}  // namespace tw
