// The cues draw and sound only: a shake moves the picture and never the clip, a solved glow goes
// back to what was there, and effects follow the player's sound switch.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/Cues.h"
#include "tests/platform/TestStage.h"

namespace tw {
namespace {

class CuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.art("box.svg");
    s.symbol(R"({"format":1,"symbol":"Main","children":[{"name":"icon","symbol":"Box","x":56,"y":122},{"name":"grid","symbol":"Grid","x":400,"y":300}]})");
    s.symbol(R"({"format":1,"symbol":"Box","art":[{"file":"box.svg","x":0,"y":0,"w":10,"h":10}]})");
    s.symbol(R"({"format":1,"symbol":"Grid","children":[{"name":"s1","symbol":"Box"},{"name":"s2","symbol":"Box","x":20}]})");
    for (const char* mark : {Cues::kRefusedMark, Cues::kSlotFlash, Cues::kTapRing})
      s.symbol(std::string(R"({"format":1,"symbol":")") + mark + R"(","art":[{"file":"box.svg","x":-5,"y":-5,"w":10,"h":10}]})");
  }
  // The mark of that symbol on the stage, or null.
  Clip* mark(const char* symbol) {
    for (const auto& c : s.rt().stage().children())
      if (c->symbol() && c->symbol()->name == symbol) return c.get();
    return nullptr;
  }
  test::TestStage s{"cues"};
};

TEST_F(CuesTest, AShakeMovesOnlyThePictureAndEndsWhereItStarted) {
  Clip& root = s.start("Main");
  Clip& icon = root.child("icon");
  const Rect bounds = icon.stageBounds();
  s.rt().cues().refuse(icon);
  bool moved = false;
  for (int t = 0; t < Cues::kShakeMs; t += 33) {
    moved = moved || icon.drawOffset->x != 0;
    // Hit tests, bounds and the clip's own place never see the shake.
    EXPECT_EQ(icon.x, 56);
    EXPECT_EQ(icon.stageBounds().x, bounds.x);
    EXPECT_EQ(s.rt().hitTest(61, 127), &icon);
    s.rt().advance(33);
  }
  EXPECT_TRUE(moved);
  s.rt().advance(40);
  EXPECT_EQ(icon.drawOffset->x, 0);
  EXPECT_FALSE(s.rt().cues().shaking(icon));
  ASSERT_EQ(s.sound.effects().size(), 1u);
  EXPECT_NE(s.sound.effects()[0].find("assets/sounds/refused.ogg"), std::string::npos);
}

TEST_F(CuesTest, ASolvedGlowLastsItsDelayAndGivesBackTheGlowsBefore) {
  Clip& grid = s.start("Main").child("grid");
  const Glow held{0x123456, 3, 3, 1};
  grid.child("s2").setGlow(held);
  s.rt().cues().solved(grid, 300);
  EXPECT_TRUE(grid.glow && grid.child("s1").glow);
  s.rt().advance(299);
  EXPECT_TRUE(grid.child("s1").glow.get().has_value());
  s.rt().advance(1);
  EXPECT_FALSE(grid.glow || grid.child("s1").glow);
  ASSERT_TRUE(grid.child("s2").glow.get().has_value());
  EXPECT_EQ(grid.child("s2").glow->color, held.color);
}

TEST_F(CuesTest, EffectsFollowTheSoundSwitch) {
  s.start("Main");
  Cues& cues = s.rt().cues();
  struct Case {
    bool soundOn;
    Sfx effect;
    std::size_t heard;
  };
  const Case cases[] = {{true, Sfx::PickUp, 1}, {false, Sfx::PickUp, 0}, {false, Sfx::Refused, 0}, {true, Sfx::Solved, 1}};
  for (const auto& c : cases) {
    s.sound.clearEffects();
    cues.setSoundOn(c.soundOn);
    cues.play(c.effect);
    EXPECT_EQ(s.sound.effects().size(), c.heard) << Cues::fileOf(c.effect) << (c.soundOn ? " on" : " off");
  }
  // Effects never start the music.
  EXPECT_EQ(s.sound.starts(), 0);
}

// A refusal leaves a trace for about a second and a tap on nothing a ring for half of one; both
// fade as they go, lie over everything, and no tap ever lands on them.
TEST_F(CuesTest, MarksFadeOverTheirTimeAndNeverTakeATap) {
  Clip& root = s.start("Main");
  Clip& icon = root.child("icon");
  struct Case {
    const char* why;
    const char* symbol;
    int ms;
  };
  const Case cases[] = {{"the no mark of a refusal", Cues::kRefusedMark, Cues::kTraceMs},
                        {"the flash over the slot of the item in hand", Cues::kSlotFlash, Cues::kTraceMs},
                        {"the ring of a tap on nothing", Cues::kTapRing, Cues::kTapRingMs}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Point at{61, 127};  // over the icon
    if (std::string_view(c.symbol) == Cues::kTapRing) s.rt().cues().tapNothing(at);
    else s.rt().cues().refuseAt(icon, at, &icon);
    Clip* m = mark(c.symbol);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(s.rt().hitTest(at.x, at.y), &icon) << "the tap goes through the mark";
    double first = m->alpha;
    EXPECT_GT(first, 0.3) << "seen at once";
    s.rt().advance(c.ms * 9 / 10);
    ASSERT_EQ(mark(c.symbol), m) << "still there near its end";
    EXPECT_LT(m->alpha, first / 2) << "and fading";
    s.rt().advance(c.ms / 10 + 34);
    EXPECT_EQ(mark(c.symbol), nullptr) << "gone after its time";
    EXPECT_EQ(s.rt().cues().marksShown(c.symbol), 0);
  }
  EXPECT_EQ(s.rt().root(), &root) << "the root stays the stage's first child";
  EXPECT_FALSE(s.rt().cues().running());
}

// A refusal belongs to the view it was made in: when that view goes (another scene, a closed
// panel), its mark, its slot flash and the shake go with it at once, never floating over the next.
TEST_F(CuesTest, ARefusalGoesWithTheViewItWasMadeIn) {
  Clip& root = s.start("Main");
  struct Case {
    const char* why;
    void (*leave)(Clip& root);
  };
  const Case cases[] = {{"the view hidden", [](Clip& r) { r.child("grid").visible = false; }},
                        {"the view taken off the stage", [](Clip& r) { r.removeChild(r.child("grid")); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    root.child("grid").visible = true;
    Clip& tile = root.child("grid").child("s1");
    s.rt().cues().refuseAt(tile, {405, 305}, &root.child("icon"));
    s.rt().advance(1);
    ASSERT_NE(mark(Cues::kRefusedMark), nullptr) << "seen while its view is shown";
    ASSERT_NE(mark(Cues::kSlotFlash), nullptr);
    std::shared_ptr<Clip> held = tile.shared_from_this();
    c.leave(root);
    s.rt().advance(1);
    EXPECT_EQ(mark(Cues::kRefusedMark), nullptr);
    EXPECT_EQ(mark(Cues::kSlotFlash), nullptr);
    EXPECT_FALSE(s.rt().cues().shaking(*held));
    EXPECT_EQ(held->drawOffset->x, 0) << "back in its place for when the view comes back";
  }
  // A mark whose view stays lives its whole time.
  s.rt().cues().refuseAt(root.child("icon"), {61, 127});
  s.rt().advance(Cues::kTraceMs / 2);
  EXPECT_NE(mark(Cues::kRefusedMark), nullptr);
}

TEST_F(CuesTest, AClipLeavingTheStageTakesItsCueWithIt) {
  Clip& root = s.start("Main");
  Clip& grid = root.child("grid");
  s.rt().cues().shake(grid.child("s1"));
  s.rt().cues().solved(grid, 300);
  root.removeChild(grid);
  s.rt().advance(400);  // nothing runs on the clips that went; the sanitizer build proves it
  SUCCEED();
}

// A clip something else still holds outlives its parent: its cue goes on without reaching the
// parent that is gone.
TEST_F(CuesTest, AClipThatOutlivesItsParentKeepsNoWayBackToIt) {
  Clip& root = s.start("Main");
  Clip& grid = root.child("grid");
  std::shared_ptr<Clip> kept = grid.child("s1").shared_from_this();
  s.rt().cues().shake(*kept);
  root.removeChild(grid);
  s.rt().advance(1);  // the grid is released after the event that removed it
  EXPECT_EQ(kept->parent(), nullptr);
  s.rt().advance(100);
  EXPECT_FALSE(kept->onStage());
}

}  // namespace
}  // namespace tw
