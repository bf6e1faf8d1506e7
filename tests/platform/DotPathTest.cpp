// Dot paths: the clip walker and the symbol walker read a path alike, and a path that goes
// wrong says where it went wrong.
#include <gtest/gtest.h>

#include "platform/DotPath.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

class DotPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.art("r.svg");
    s.symbol(R"({"format":1,"symbol":"Leaf","art":[{"file":"r.svg","w":10,"h":10}]})");
    s.symbol(R"({"format":1,"symbol":"Box","children":[{"name":"lid","symbol":"Leaf"},{"name":"label","text":{"w":50,"h":20,"value":"hi"}}]})");
    s.symbol(R"({"format":1,"symbol":"Panel","class":"Tagged","children":[{"name":"box","symbol":"Box"}]})");
    s.symbol(R"({"format":1,"symbol":"Main","frames":2,"children":[{"name":"panel","symbol":"Panel"},{"name":"late","symbol":"Box","frames":[2,2]}]})");
    s.classes.add<Tagged>("Tagged");
  }
  class Tagged : public Clip {};
  test::TestStage s{"dot-path"};
};

TEST_F(DotPathTest, ClipsAreFoundByNamesOnTheCurrentFrameByDescendantAndByClass) {
  Clip& root = s.start("Main");
  root.stop();
  struct Case {
    const char* path;
    const char* found;    // the name of what it reaches; "" for nothing
    const char* missing;  // the name a failed walk reports
  };
  const Case cases[] = {
      {"panel.box.lid", "lid", ""},
      {"panel", "panel", ""},
      {"*lid", "lid", ""},
      {"@Tagged.box", "box", ""},
      {"panel.lid", "", "lid"},     // a grandchild is not a child
      {"late", "", "late"},         // on frame 2 only
      {"panel..box", "", ""},       // a doubled dot names nothing
      {"panel.box.lid.x", "", "x"},
  };
  for (const auto& c : cases) {
    std::string missing = "unset";
    Clip* at = root.findAt(c.path, &missing);
    if (*c.found) {
      ASSERT_NE(at, nullptr) << c.path;
      EXPECT_EQ(at->name, c.found) << c.path;
    } else {
      EXPECT_EQ(at, nullptr) << c.path;
      EXPECT_EQ(missing, c.missing) << c.path;
    }
  }
  root.gotoAndStop(2);
  EXPECT_EQ(root.findAt("late.lid"), &root.child("late").child("lid"));
}

TEST_F(DotPathTest, AtReportsTheClipTheFrameThePathAndTheMissingName) {
  Clip& root = s.start("Main");
  root.stop();
  try {
    root.child("panel").at("box.nothing.lid");
    FAIL() << "no fault";
  } catch (const LayoutFault& f) {
    EXPECT_NE(std::string(f.what()).find("panel (Tagged, frame 1): no child \"nothing\" on the way to \"box.nothing.lid\""),
              std::string::npos)
        << f.what();
  }
}

TEST_F(DotPathTest, TheSymbolWalkerFollowsTheSameNamesThroughTheSymbols) {
  s.rt();
  const Symbol& main = *s.library.find("Main");
  struct Case {
    const char* path;
    int frame;
    const char* missing;  // "" when the path is there
  };
  const Case cases[] = {
      {"panel.box.lid", 1, ""},
      {"late.lid", 2, ""},
      {"late.lid", 0, ""},  // any frame
      {"late.lid", 1, "no child \"late\" in Main"},
      {"panel.box.cap", 1, "no child \"cap\" in Box"},
      {"panel.box.label.x", 1, "no child \"x\" in label"},  // a text has no children
  };
  for (const auto& c : cases) {
    std::string missing;
    const ChildDef* def = s.library.childAt(main, c.path, c.frame, &missing);
    EXPECT_EQ(def != nullptr, !*c.missing) << c.path;
    EXPECT_EQ(missing, c.missing) << c.path << " on frame " << c.frame;
  }
}

}  // namespace
}  // namespace tw
