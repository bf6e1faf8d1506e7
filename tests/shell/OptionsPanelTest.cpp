// The options panel of the room screen: it pauses the room's timer behind a cover, asks for an
// ad at every opening, resumes with a fresh one-second timer, leads out to the title and level
// select, toggles the sound and opens the room's walkthrough.
#include <gtest/gtest.h>

#include "shell/ShellSettings.h"
#include "tests/shell/ShellHost.h"

namespace tw::test {
namespace {

int timeCount(DriverHost& h, int room) { return rootState(h)["timeCount" + std::to_string(room)].get<int>(); }

bool timerRuns(DriverHost& h, int room) { return rootState(h)["tId" + std::to_string(room)].get<bool>(); }

int interstitials(DriverHost& h) {
  int n = 0;
  for (const auto& c : h.host.services().log().calls())
    if (c.service == "primaryAds" && c.call == "showInterstitial") ++n;
  return n;
}

void openPanel(DriverHost& h) {
  play(h, "tap root.options");
  play(h, "wait 500");
}

// A new install in room 1, its first tick just done.
std::unique_ptr<DriverHost> inRoomOne(const std::filesystem::path& saveDir = {}) {
  auto h = shellHost(saveDir);
  h->host.save().open("Ostrel").setReal("selectCnt", 5);
  EXPECT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  enterRoom(*h, 1);
  play(*h, "wait 1000");
  EXPECT_EQ(timeCount(*h, 1), 1);
  return h;
}

// What `make play` shows through the driver: the panel comes down over the room, the room's
// timer stands still behind the cover, the toggle silences and restores the music, the panel
// goes back up and the timer runs again.
TEST(OptionsPanel, PausesTheRoomBehindTheCoverAndResumesOnClose) {
  auto h = inRoomOne();
  const char* script[] = {
      "expect root.tId1 true",
      "expect root.optionsPanel.x 566",
      "expect root.optionsPanel.y -540.15",
      "tap root.options",
      "expect root.tId1 false",
      "expect root.stopPanel.visible true",
      "wait 500",
      "expect root.optionsPanel.x 527.95",
      "expect root.optionsPanel.y 318.95",
      "expect root.optionsPanel.sound.frame 1",
      "expect root.optionsPanel.sound.musicPlaying true",
      "wait 5000",
      "expect root.timeCount1 1",
      "tap root.optionsPanel.sound",
      "expect root.optionsPanel.sound.frame 2",
      "expect root.optionsPanel.sound.label.frame 2",
      "expect root.optionsPanel.sound.musicPlaying false",
      "expect root.soundVar true",
      "expect root.pauseSoundVar true",
      "tap root.optionsPanel.sound",
      "expect root.optionsPanel.sound.frame 1",
      "expect root.optionsPanel.sound.label.frame 1",
      "expect root.optionsPanel.sound.musicPlaying true",
      "expect root.soundVar false",
      "expect root.pauseSoundVar false",
      "tap root.optionsPanel.closeOp",
      "expect root.tId1 true",
      "expect root.stopPanel.visible false",
      "wait 500",
      "expect root.optionsPanel.x 566",
      "expect root.optionsPanel.y -540.15",
      "wait 500",
      "expect root.timeCount1 2",
  };
  for (const char* line : script) play(*h, line);

  // While the panel is open, a touch beside it lands on the cover, not in the room.
  openPanel(*h);
  EXPECT_EQ(play(*h, "tap 100 300"), "ok root.stopPanel");
}

TEST(OptionsPanel, EveryOpeningAsksForAnAd) {
  auto h = inRoomOne();
  int before = interstitials(*h);
  for (int i = 1; i <= 3; ++i) {
    openPanel(*h);
    EXPECT_EQ(interstitials(*h), before + i);
    play(*h, "tap root.optionsPanel.closeOp");
    play(*h, "wait 500");
  }
}

// Closing starts a fresh one-second timer: what the last second had counted before the opening
// is dropped. A second press while the panel slides away starts no second timer.
TEST(OptionsPanel, TheResumedTimerTicksASecondAfterTheCloseAndOnlyOnce) {
  struct Case {
    int openAfterTickMs, openForMs, closePresses;
  };
  const Case cases[] = {{900, 3000, 1}, {900, 3000, 2}, {100, 500, 2}, {999, 20000, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("opened " + std::to_string(c.openAfterTickMs) + " ms after a tick, " + std::to_string(c.closePresses) +
                 " presses on close");
    auto h = inRoomOne();
    play(*h, "wait " + std::to_string(c.openAfterTickMs));
    openPanel(*h);
    play(*h, "wait " + std::to_string(c.openForMs - 500));
    EXPECT_EQ(timeCount(*h, 1), 1) << "no tick while open";
    for (int p = 0; p < c.closePresses; ++p) {
      if (p > 0) play(*h, "wait 20");
      play(*h, "tap root.optionsPanel.closeOp");
    }
    play(*h, "wait " + std::to_string(999 - 20 * (c.closePresses - 1)));
    EXPECT_EQ(timeCount(*h, 1), 1);
    play(*h, "wait 1");
    EXPECT_EQ(timeCount(*h, 1), 2) << "the first tick, 1000 ms after the close";
    play(*h, "wait 10000");
    EXPECT_EQ(timeCount(*h, 1), 12) << "one second a second";
  }
}

// Leaving through the panel leaves the room's timer stopped and its time in memory; the next
// visit finds the panel closed again, and the room counts on from where it was left.
TEST(OptionsPanel, LeavingThroughThePanelKeepsTheTimeAndTheNextVisitStartsClosed) {
  struct Case {
    const char* button;
    const char* screen;
    bool musicStartsAgain;  // the title screen starts it from its beginning; level select lets it play on
  };
  const Case cases[] = {{"menuBtn", "playPage", true}, {"levelSelectBtn", "levelpage", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto h = inRoomOne();
    play(*h, "wait 2000");
    openPanel(*h);
    int starts = h->sound.starts();
    play(*h, std::string("tap root.optionsPanel.") + c.button);
    EXPECT_EQ(rootState(*h)["label"], c.screen);
    EXPECT_EQ(printed(*h, "root.stopPanel")["visible"], false);
    EXPECT_TRUE(h->sound.musicPlaying());
    EXPECT_EQ(h->sound.starts(), starts + (c.musicStartsAgain ? 1 : 0));
    play(*h, "wait 5000");
    EXPECT_FALSE(timerRuns(*h, 1));
    EXPECT_EQ(timeCount(*h, 1), 3);

    if (c.musicStartsAgain) play(*h, "tap root.play_btn");
    enterRoom(*h, 1);
    auto panel = printed(*h, "root.optionsPanel");
    EXPECT_DOUBLE_EQ(panel["x"].get<double>(), 566);
    EXPECT_DOUBLE_EQ(panel["y"].get<double>(), -540.15);
    EXPECT_EQ(printed(*h, "root.stopPanel")["visible"], false);
    play(*h, "wait 1000");
    EXPECT_EQ(timeCount(*h, 1), 4);
  }
}

TEST(OptionsPanel, WalkthroughOpensTheLinkOfTheRoomBeingPlayed) {
  auto h = shellHost();
  h->host.save().open("Ostrel").setReal("selectCnt", 5);
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("room " + std::to_string(n));
    enterRoom(*h, n);
    openPanel(*h);
    play(*h, "tap root.optionsPanel.walk_mc");
    ASSERT_EQ(h->links.opened().size(), static_cast<std::size_t>(n));
    EXPECT_EQ(h->links.opened().back(), settings::kWalkthroughLinks[n]);
    EXPECT_EQ(h->links.opened().back().rfind("https://", 0), 0u);
    play(*h, "tap root.optionsPanel.levelSelectBtn");
  }
}

}  // namespace
}  // namespace tw::test
