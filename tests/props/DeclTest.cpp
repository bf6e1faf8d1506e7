// What a prop class requires of its symbol, derived from its script, and the twin derived from a
// holder: a layout that lacks a name the script reaches is refused at load.
#include <gtest/gtest.h>

#include "tests/platform/TestStage.h"
#include "tests/props/FixtureProps.h"

namespace tw::test {
namespace {

using Children = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Children come back keyed by frame number as text and hold only names reached inside the prop
// itself, those within a condition included.
TEST(PropDecl, TheSymbolMustHoldWhatEachFrameReachesAndEveryFrameTheScriptNames) {
  struct Case {
    const char* what;
    // Bound, not copied: a temporary written in a row lives as long as the array, because braces
    // fill the aggregate directly.
    const PropScript& script;
    Children children;
    // The highest frame the script needs: lamps describes only frames 1 and 3 yet needs 3, while
    // the 9 in the milk button's script belongs to the cup.
    int frames;
  } cases[] = {
      {"sofa", kSofa, {{"1", {"seat1"}}, {"2", {"object1", "object2"}}}, 2},
      {"red button: a control shows the next frame", kRedButton, {{"1", {"buttt"}}}, 3},
      {"star puzzle", kStarPuzzle, {{"2", {"hitc"}}}, 74},
      {"wheel", kWheel, {{"1", {"wh1"}}, {"2", {"wh2"}}, {"3", {"wh3"}}}, 4},
      {"light box: own driven children", kLightBox, {{"3", {"s1", "s2", "s3"}}, {"4", {"object15"}}}, 4},
      {"tiles", kTiles, {{"1", {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"}}, {"2", {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"}}}, 2},
      {"lamps: inside conditions", kLamps, {{"3", {"zoomclue"}}}, 3},
      {"milk: itself and other props are not its children", kMilkButton, {}, 2},
      {"twin of the photo frame: only what it hides", twinOf(kPhotoFrame), {{"7", {"object5", "object6", "object7", "object8"}}}, 7},
  };
  for (const auto& c : cases) {
    ClassDecl d = props::propDecl(c.script);
    EXPECT_EQ(d.children, c.children) << c.what;
    EXPECT_EQ(d.minFrames, c.frames) << c.what;
    // Scenes such as s4 and s18 are labels of the room, so the prop's own symbol owes none.
    EXPECT_TRUE(d.labels.empty()) << c.what;
  }
}

TEST(PropDecl, ATwinStopsAndFallsBackLikeItsHolderButArmsAndStartsNothing) {
  PropScript twin = twinOf(kPhotoFrame);
  // A frame left with only its stop keeps its entry, so the twin still asks for 7 frames.
  ASSERT_EQ(twin.size(), kPhotoFrame.size());
  for (const auto& f : twin)
    for (const auto& a : f.actions)
      EXPECT_TRUE(std::holds_alternative<props::act::Stop>(a.v) || std::holds_alternative<props::act::HideTaken>(a.v))
          << "frame " << f.frame;
  // The icon's last frame holds only show(5), which the twin keeps so that it falls back too.
  PropScript icon = twinOf(kIcon);
  EXPECT_TRUE(std::holds_alternative<props::act::Show>(icon.back().actions.at(0).v));
}

TEST(PropDecl, ALayoutThatLacksWhatTheScriptReachesIsRefusedAtLoad) {
  TestStage s("props-decl");
  addProp(s.classes, "sofa", kSofa);
  addProp(s.classes, "redbut1", kRedButton);
  s.art("box.svg");
  s.symbol(R"({"format":1,"symbol":"B","art":[{"file":"box.svg","w":1,"h":1}]})");
  // object2 stands on frame 1 only, but the script offers it on frame 2; object1 spans both and
  // raises nothing.
  s.symbol(R"({"format":1,"symbol":"Sofa","class":"sofa","frames":2,
    "children":[{"name":"seat1","symbol":"B","frames":1},{"name":"object1","symbol":"B","frames":[1,2]},{"name":"object2","symbol":"B","frames":1}]})");
  s.symbol(R"({"format":1,"symbol":"Button","class":"redbut1","frames":2,"children":[{"name":"buttt","symbol":"B"}]})");
  EXPECT_FALSE(s.library.check(s.classes));
  // Exact match: Button's error comes first although Sofa was added before it.
  EXPECT_EQ(s.library.errors(), (std::vector<std::string>{
                                    "inline.json: frames: expected at least 3 frames for class redbut1, found 2",
                                    "inline.json: children: expected a child \"object2\" on frame 2 that class sofa uses, found none",
                                }));
}

}  // namespace
}  // namespace tw::test
