// The cues draw and sound only: a shake moves the picture and never the clip, a solved glow goes
// back to what was there, and effects follow the player's sound switch.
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

TEST_F(CuesTest, AClipLeavingTheStageTakesItsCueWithIt) {
  Clip& root = s.start("Main");
  Clip& grid = root.child("grid");
  s.rt().cues().shake(grid.child("s1"));
  s.rt().cues().solved(grid, 300);
  root.removeChild(grid);
  s.rt().advance(400);  // nothing runs on the clips that went; the sanitizer build proves it
  SUCCEED();
}

}  // namespace
}  // namespace tw
