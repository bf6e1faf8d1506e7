// The loop draws after every change to what the stage shows, and never while nothing changes: a
// property the counter forgets leaves the desktop showing an old picture.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Cues.h"
#include "platform/Redraws.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

// A root with two pictures, a text field and a check box.
struct Scene {
  // Builds the stage and finds the parts the tests change. Both leaves are stopped here because
  // they have two frames each and would otherwise go on moving by themselves, so a test could not
  // tell its own change from theirs.
  explicit Scene(const std::string& name = "redraw") : s(name) {
    s.art("box.svg");
    s.symbol(R"({"format":1,"symbol":"Leaf","frames":2,"art":[{"file":"box.svg","x":0,"y":0,"w":10,"h":10}]})");
    // "a" is the first of four children, so adding it to the same parent again, as the "child
    // moved" change does, has an order to alter.
    s.symbol(R"({"format":1,"symbol":"Main","children":[{"name":"a","symbol":"Leaf"},{"name":"b","symbol":"Leaf"},
      {"name":"t","text":{"w":50,"h":20,"value":"hi"}},{"name":"c","checkbox":{"w":50,"h":20,"label":"music"}}]})");
    root = &s.start("Main");
    leaf = &root->child("a");
    leaf->stop();
    root->child("b").stop();  // a playing timeline draws every frame it moves
    text = &root->child<TextField>("t");
    box = &root->child<CheckBox>("c");
  }
  // Declared ahead of the pointers, which the constructor fills from this stage; they are of use
  // only while it lives.
  test::TestStage s;
  Clip* root = nullptr;
  Clip* leaf = nullptr;
  TextField* text = nullptr;
  CheckBox* box = nullptr;
};

// Inheriting Scene lets a test name leaf, root and the rest directly. GoogleTest makes a new
// fixture object for each test, so no test sees what another did to the stage.
class RedrawTest : public ::testing::Test, public Scene {};

// One row of the table below. Apart from the "child" rows, apply runs twice on the same scene, so
// it must write a fixed value (x = 5) and not add to the old one; a step such as x += 5 would be a
// real change the second time.
struct Change {
  const char* what;
  std::function<void(Clip& leaf, TextField& text, CheckBox& box, Runtime& rt)> apply;
};

TEST_F(RedrawTest, EveryDrawnPropertyChangedAloneDrawsOnceAndTheSameValueAgainDrawsNothing) {
  // A new row has to differ from what Scene sets up, or the first due() after it has nothing to
  // see: the text goes from "hi" to "ho", the text box from 50 wide to 80, the label from "music"
  // to "sound".
  const std::vector<Change> changes = {
      {"x", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.x = 5; }},
      {"y", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.y = 5; }},
      {"scaleX", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.scaleX = 2; }},
      {"scaleY", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.scaleY = 2; }},
      {"rotation", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.rotation = 30; }},
      {"alpha", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.alpha = 0.5; }},
      {"hidden", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.visible = false; }},
      {"glow on", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.setGlow(Glow{}); }},
      {"glow colour", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.setGlow(Glow{0xFF0000}); }},
      {"cue offset", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.drawOffset = Point{3, 0}; }},
      {"dimmed", [](Clip& c, TextField&, CheckBox&, Runtime& rt) { rt.cues().dim(c, true); }},
      {"muted", [](Clip& c, TextField&, CheckBox&, Runtime& rt) { rt.cues().mute(c, true); }},
      {"frame", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.gotoAndStop(2); }},
      {"child added", [](Clip& c, TextField&, CheckBox&, Runtime& rt) { c.addChild(rt.create("Leaf")); }},
      {"child moved", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.parent()->addChild(c.parent()->child("a").shared_from_this()); }},
      {"child removed", [](Clip& c, TextField&, CheckBox&, Runtime&) { c.parent()->removeChild(c); }},
      {"text", [](Clip&, TextField& t, CheckBox&, Runtime&) { t.setText("ho"); }},
      {"text colour", [](Clip&, TextField& t, CheckBox&, Runtime&) { TextStyle f = t.format; f.color = 0xFF; t.setTextFormat(f); }},
      {"text box", [](Clip&, TextField& t, CheckBox&, Runtime&) { t.box = Rect{0, 0, 80, 20}; }},
      {"check box ticked", [](Clip&, TextField&, CheckBox& b, Runtime&) { b.selected = true; }},
      {"check box label", [](Clip&, TextField&, CheckBox& b, Runtime&) { b.label = "sound"; }},
      {"check box size", [](Clip&, TextField&, CheckBox& b, Runtime&) { TextStyle f = b.format; f.size = 40; b.setTextFormat(f); }},
      {"text language", [](Clip&, TextField&, CheckBox&, Runtime& rt) { rt.setTextLanguage("ja"); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    Scene fresh("redraw-table");  // so that no change hides behind another
    Runtime& rt = fresh.s.rt();
    Redraws redraws(rt);
    EXPECT_TRUE(redraws.due()) << "the first frame is always drawn";
    // drawn() takes the present state as shown; every later due() is measured from the last such
    // call.
    redraws.drawn();
    rt.advance(100);
    EXPECT_FALSE(redraws.due()) << "a still stage drew";
    // No time is advanced between the check above and the one below, so only the change itself can
    // make a drawing due.
    change.apply(*fresh.leaf, *fresh.text, *fresh.box, rt);
    EXPECT_TRUE(redraws.due()) << "the change was not drawn";
    redraws.drawn();
    // Matches names that begin with "child", so "child added", "child moved" and "child removed"
    // stop here while "check box label" goes on. Adding again would put in one more leaf, and a
    // removed leaf no longer has the parent its change asks for.
    if (std::string(change.what).rfind("child", 0) == 0) continue;  // not a value to write again
    change.apply(*fresh.leaf, *fresh.text, *fresh.box, rt);
    EXPECT_FALSE(redraws.due()) << "writing the same value again drew";
  }
}

TEST_F(RedrawTest, AHiddenClipChangesNothingUntilItShowsAgain) {
  Redraws redraws(s.rt());
  leaf->visible = false;
  root->child("b").visible = false;
  // Called after both clips are hidden, since hiding is itself a change that has to be drawn.
  redraws.drawn();
  leaf->x = 40;
  leaf->gotoAndStop(2);
  leaf->addChild(s.rt().create("Leaf"));
  EXPECT_FALSE(redraws.due()) << "changes inside a hidden clip drew";
  root->child("b").x = 9;  // a hidden sibling
  EXPECT_FALSE(redraws.due());
  leaf->visible = true;
  EXPECT_TRUE(redraws.due()) << "showing the clip again did not draw";
}

TEST_F(RedrawTest, APlayingTimelineAndATweenDrawWhileTheyMoveAndStopDrawingWhenTheyEnd) {
  Redraws redraws(s.rt());
  redraws.drawn();
  leaf->play();
  // One more than a frame's length in milliseconds, so the playing leaf takes its step from frame
  // 1 to 2 even if the division drops a remainder.
  s.rt().advance(1000 / Runtime::kFps + 1);
  EXPECT_TRUE(redraws.due()) << "the timeline's next frame was not drawn";
  // Stopped before the tween begins; a leaf still playing would make drawings due and hide a tween
  // that does not.
  leaf->stop();
  redraws.drawn();
  s.rt().tweens().to(*leaf, Prop::Y, 100, 0.5);
  s.rt().advance(100);
  EXPECT_TRUE(redraws.due()) << "a moving tween was not drawn";
  // With the 100 before it this makes 600 ms, past the tween's half second. The drawn() that
  // follows takes in the final position, so the next 1000 ms must bring nothing new.
  s.rt().advance(500);
  redraws.drawn();
  s.rt().advance(1000);
  EXPECT_FALSE(redraws.due()) << "the stage drew after the tween had ended";
}

}  // namespace
}  // namespace tw
