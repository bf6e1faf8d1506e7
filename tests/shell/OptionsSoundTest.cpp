// The sound switch and the background music: off stays off on every path until the panel turns
// it on again, a new launch starts with sound on, and every start plays one copy from the top.
#include <SDL.h>
#include <SDL_mixer.h>

#include <sstream>

#include <gtest/gtest.h>

#include "platform/sdl/SdlSound.h"
#include "tests/shell/ShellHost.h"

namespace tw::test {
namespace {

void openPanel(DriverHost& h) {
  play(h, "tap root.options");
  play(h, "wait 500");
}

nlohmann::json toggle(DriverHost& h) { return printed(h, "root.optionsPanel.sound"); }

TEST(Music, SwitchedOffNoPathStartsItUntilThePanelDoesAndANewLaunchHasSoundOn) {
  std::filesystem::path saveDir;
  {
    auto h = shellHost();
    ASSERT_TRUE(h->start()) << h->err.str();
    saveDir = h->saveDir;
    toLevelSelect(*h);
    EXPECT_TRUE(h->sound.musicPlaying()) << "the title screen starts it";
    enterRoom(*h, 1);
    openPanel(*h);
    play(*h, "tap root.optionsPanel.sound");
    EXPECT_FALSE(h->sound.musicPlaying());
    const int starts = h->sound.starts();

    // Closed and opened again, the toggle still says that sound is off.
    play(*h, "tap root.optionsPanel.closeOp");
    play(*h, "wait 500");
    openPanel(*h);
    EXPECT_EQ(toggle(*h)["frame"], 2);
    EXPECT_EQ(printed(*h, "root.optionsPanel.sound.label.txt")["text"], "sound on");

    // Focus coming back, the title screen and a new panel on the next visit: still silent.
    play(*h, "key deactivate");
    play(*h, "key activate");
    play(*h, "tap root.optionsPanel.menuBtn");
    EXPECT_EQ(rootState(*h)["label"], "playPage");
    play(*h, "key activate");
    play(*h, "tap root.play_btn");
    enterRoom(*h, 1);
    openPanel(*h);
    EXPECT_EQ(toggle(*h)["frame"], 2);
    EXPECT_FALSE(h->sound.musicPlaying());
    EXPECT_EQ(h->sound.starts(), starts);

    // The panel switches it on: one start, and the flags change together.
    play(*h, "tap root.optionsPanel.sound");
    EXPECT_TRUE(h->sound.musicPlaying());
    EXPECT_EQ(h->sound.starts(), starts + 1);
    EXPECT_EQ(toggle(*h)["frame"], 1);
    EXPECT_EQ(printed(*h, "root.optionsPanel.sound.label.txt")["text"], "sound off");
    auto root = rootState(*h);
    EXPECT_EQ(root["soundVar"], false);
    EXPECT_EQ(root["pauseSoundVar"], false);

    // Off again as the app ends: the choice is not kept.
    play(*h, "tap root.optionsPanel.sound");
    EXPECT_EQ(rootState(*h)["soundVar"], true);
  }
  auto again = shellHost(saveDir);
  ASSERT_TRUE(again->start()) << again->err.str();
  toTitle(*again);
  EXPECT_TRUE(again->sound.musicPlaying());
  EXPECT_EQ(rootState(*again)["soundVar"], false);
  EXPECT_EQ(rootState(*again)["pauseSoundVar"], false);
}

// The desktop sound under the music's rule: a start while the track plays replaces it, from its
// beginning, and nothing ever plays a second copy beside it. The dummy driver needs no device.
TEST(Music, AStartWhilePlayingReplacesTheCopyFromItsBeginning) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  std::ostringstream log;
  SdlSound sound(log, TARNWICK_SOURCE_DIR);
  // The dummy driver is part of every SDL build: without it this is a broken build, not a skip.
  ASSERT_TRUE(sound.hasDevice()) << "no audio, even the dummy driver: " << log.str();
  const std::string theme = "assets/music/theme.ogg";

  sound.playMusic(theme);
  ASSERT_EQ(Mix_PlayingMusic(), 1) << log.str();
  ASSERT_EQ(Mix_SetMusicPosition(20.0), 0) << Mix_GetError();
  EXPECT_GT(Mix_GetMusicPosition(nullptr), 19.0);

  sound.playMusic(theme);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0) << "no copy on a sample channel";
  EXPECT_LT(Mix_GetMusicPosition(nullptr), 1.0) << "from its beginning";
  EXPECT_TRUE(sound.musicPlaying());

  sound.stopAll();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_FALSE(sound.musicPlaying());
  EXPECT_EQ(log.str(), "");
}

}  // namespace
}  // namespace tw::test
