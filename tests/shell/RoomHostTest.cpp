// The room host and the back key: a fresh room of the chosen class 10 ms after the room screen
// is entered, and the exit-confirm panel on every screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/Cues.h"
#include "tests/shell/ShellHost.h"

namespace tw::test {
namespace {

TEST(RoomHost, MakesTheChosenRoomTenMillisecondsAfterTheScreen) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  play(*h, "tap root.coml.comlevel.levl1");
  EXPECT_EQ(rootState(*h)["label"], "addlevel");
  play(*h, "wait 9");
  EXPECT_EQ(rootState(*h)["bgClip"], nullptr);
  play(*h, "wait 1");
  auto room = printed(*h, "room");
  EXPECT_EQ(room["class"], "level1");
  EXPECT_EQ(room["path"], "room");
  EXPECT_EQ(room["x"], 0);
  EXPECT_EQ(room["y"], 0);
  EXPECT_EQ(printed(*h, "root.cont_mc.@level1")["class"], "level1") << "the room sits in cont_mc";
  EXPECT_EQ(printed(*h, "root.options")["buttonMode"], true);
  EXPECT_EQ(printed(*h, "root.stopPanel")["visible"], false);
}

TEST(RoomHost, EveryVisitMakesANewRoomOfItsOwnClass) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  for (int n : {1, 2, 1}) {
    SCOPED_TRACE("room " + std::to_string(n));
    enterRoom(*h, n);
    EXPECT_EQ(printed(*h, "room")["class"], "level" + std::to_string(n));
    EXPECT_EQ(printed(*h, "room")["fields"]["pokes"], 0) << "nothing of an earlier visit";
    EXPECT_EQ(h->host.runtime().root()->child("cont_mc").children().size(), 1u);
    play(*h, "tap room.poke");
    EXPECT_EQ(printed(*h, "room")["fields"]["pokes"], 1);
    finishRoom(*h);
    play(*h, "tap root.nextbtnn");
  }
}

// The root keeps the room it made after the room screen has gone: a cue still running on the room
// when the player leaves (a shake, a glow) must not reach the screen's clips that went with it.
TEST(RoomHost, ARoomLeftInTheMiddleOfACueTakesTheCueWithIt) {
  for (const char* door : {"menuBtn", "levelSelectBtn"}) {
    SCOPED_TRACE(door);
    auto h = shellHost();
    ASSERT_TRUE(h->start()) << h->err.str();
    toLevelSelect(*h);
    enterRoom(*h, 1);
    Clip* room = dynamic_cast<RootApi*>(h->host.runtime().root())->bgClip();
    ASSERT_NE(room, nullptr);
    play(*h, "tap root.options");
    play(*h, "wait 600");
    Cues& cues = h->host.runtime().cues();
    cues.shake(*room);
    cues.solved(*room, 2000);
    play(*h, std::string("tap root.optionsPanel.") + door);
    play(*h, "wait 1000");  // the cues move on after the screen's clips are gone: the sanitizer build checks it
    EXPECT_NE(rootState(*h)["label"], "addlevel");
    EXPECT_FALSE(cues.running());
  }
}

// The back key brings the panel on every screen, from the preloader on.
TEST(ExitPanel, BackKeyShowsThePanelOnEveryScreen) {
  auto h = shellHost();
  h->host.save().open("Ostrel").setReal("selectCnt", 5);
  ASSERT_TRUE(h->start()) << h->err.str();
  struct Step {
    const char* label;        // the screen the steps lead to
    std::vector<std::string> commands;
  };
  const Step steps[] = {
      {"", {"wait 100"}},
      {"playPage", {"wait 4400"}},
      {"levelpage", {"tap root.play_btn"}},
      {"addlevel", {"tap root.coml.comlevel.levl1", "wait 10"}},
      {"escapepage", {"tap room.finish", "wait 800"}},
      {"levelpage", {"tap root.nextbtnn"}},
  };
  for (const Step& s : steps) {
    for (const auto& c : s.commands) play(*h, c);
    SCOPED_TRACE(std::string("screen ") + s.label);
    ASSERT_EQ(rootState(*h)["label"], s.label);
    EXPECT_TRUE(h->host.runtime().keyDown(KeyEvent{Key::Back, 27, false})) << "the system must not close the app itself";
    auto panel = printed(*h, "root.gamesClose_mc");
    EXPECT_EQ(panel["visible"], true);
    EXPECT_DOUBLE_EQ(panel["x"].get<double>(), 618.6);
    EXPECT_DOUBLE_EQ(panel["y"].get<double>(), 295.05);
    EXPECT_EQ(panel["alpha"], 1);
    play(*h, "tap root.gamesClose_mc.no_btn");
    play(*h, "wait 700");
  }
  EXPECT_FALSE(h->host.runtime().exitRequested());
}

TEST(ExitPanel, NoFadesItOutThenItWaitsHiddenBelow) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  play(*h, "key back");
  play(*h, "tap root.gamesClose_mc.no_btn");
  play(*h, "wait 350");
  auto half = printed(*h, "root.gamesClose_mc");
  EXPECT_NEAR(half["alpha"].get<double>(), 0.5, 1e-9);
  EXPECT_EQ(half["visible"], true);
  play(*h, "wait 350");
  auto gone = printed(*h, "root.gamesClose_mc");
  EXPECT_EQ(gone["visible"], false);
  EXPECT_EQ(gone["y"], 1500);
  play(*h, "key back");
  auto again = printed(*h, "root.gamesClose_mc");
  EXPECT_EQ(again["visible"], true);
  EXPECT_EQ(again["alpha"], 1);
  // Back again while it fades: it stays.
  play(*h, "tap root.gamesClose_mc.no_btn");
  play(*h, "wait 300");
  play(*h, "key back");
  play(*h, "wait 1000");
  auto stays = printed(*h, "root.gamesClose_mc");
  EXPECT_EQ(stays["visible"], true);
  EXPECT_EQ(stays["alpha"], 1);
  EXPECT_DOUBLE_EQ(stays["y"].get<double>(), 295.05);
}

TEST(ExitPanel, YesStopsTheSoundAndExits) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  EXPECT_TRUE(h->sound.musicPlaying());
  play(*h, "key back");
  play(*h, "tap root.gamesClose_mc.yes_btn");
  EXPECT_FALSE(h->sound.musicPlaying());
  EXPECT_TRUE(h->host.runtime().exitRequested());
}

TEST(ExitPanel, OtherKeysAreLeftToTheSystem) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  EXPECT_FALSE(h->host.runtime().keyDown(KeyEvent{Key::Other, 65, false}));
  EXPECT_EQ(printed(*h, "root.gamesClose_mc")["visible"], false);
}

TEST(ExitPanel, TheRoomTimerCountsOnBehindIt) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  enterRoom(*h, 1);
  play(*h, "wait 5000");
  play(*h, "key back");
  play(*h, "wait 5000");
  auto root = rootState(*h);
  EXPECT_EQ(root["timeCount1"], 10);
  EXPECT_EQ(root["tId1"], true);
}

}  // namespace
}  // namespace tw::test
