// The screens in their order: the preloader's minimum length, the road from the title through a
// room and back, the end of the game and the closing screen.
#include <gtest/gtest.h>

#include "platform/Widgets.h"
#include "tests/shell/ShellHost.h"

namespace tw::test {
namespace {

TEST(ShellFlow, DriverScriptFromPreloaderThroughARoomAndBack) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  EXPECT_EQ(h->runFile(sourcePath("tests/scripts/shell_flow.txt")), 0) << h->out.str() << h->err.str();
}

// Everything is loaded before the root is made, so only the frame count and the last second hold
// the preloader: 100 ticks at 30 a second (the 100th at 3333 ms), then 1000 ms.
TEST(ShellFlow, PreloaderShowsOneStepAFrameThenWaitsASecond) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  struct Row {
    std::int64_t at;
    int loadedval, txtPerct;
    bool loadingVar;
  };
  const Row rows[] = {
      {0, 0, 0, false},       {34, 1, 100, false},    {1667, 50, 100, false},
      {3300, 99, 100, false}, {3333, 100, 100, true}, {4332, 100, 100, true},
  };
  std::int64_t now = 0;
  for (const Row& r : rows) {
    play(*h, "wait " + std::to_string(r.at - now));
    now = r.at;
    SCOPED_TRACE("at " + std::to_string(r.at) + " ms");
    auto pre = printed(*h, "root.preloader");
    EXPECT_EQ(pre["fields"]["loadedval"], r.loadedval);
    EXPECT_EQ(pre["fields"]["txtPerct"], r.txtPerct);
    EXPECT_EQ(pre["fields"]["loadingVar"], r.loadingVar);
    EXPECT_EQ(rootState(*h)["frame"], 1);
    // The bar and the figure show the displayed percentage.
    Clip& preloader = h->host.runtime().root()->child("preloader");
    EXPECT_DOUBLE_EQ(preloader.child("bar_mc").scaleX, r.loadedval / 100.0);
    EXPECT_EQ(preloader.child<TextField>("perc_txt").text, std::to_string(r.loadedval) + "%");
  }
  play(*h, "wait 1");
  EXPECT_EQ(rootState(*h)["label"], "playPage");
  // The title screen stops the root: it stays there.
  play(*h, "wait 5000");
  EXPECT_EQ(rootState(*h)["frame"], 3);
  EXPECT_EQ(h->run("print root.preloader").rfind("error", 0), 0u) << "the preloader leaves with frame 1";
}

TEST(ShellFlow, StartUpSetsTheDeviceUpAndOpensTheRecord) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  Runtime& rt = h->host.runtime();
  EXPECT_TRUE(rt.keptAwake());
  EXPECT_TRUE(rt.stageSetUp());
  EXPECT_EQ(printed(*h, "root.stopPanel")["visible"], false);
  auto calls = printed(*h, "calls");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0]["service"], "primaryAds");
  EXPECT_EQ(calls[0]["call"], "start");
  EXPECT_EQ(calls[0]["args"][0].get<std::string>().size(), 32u);
  EXPECT_TRUE(printed(*h, "save").contains("Ostrel"));
}

// Room 5 ends on the game-complete screen, never on the level-complete one; from there the
// closing screen leads back to the title or the level select.
TEST(ShellFlow, GameCompleteThenClosingScreen) {
  auto h = shellHost();
  h->host.save().open("Ostrel").setReal("selectCnt", 5);  // as if room 4 were done
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  enterRoom(*h, 5);
  play(*h, "wait 100000");
  finishRoom(*h);
  auto root = rootState(*h);
  EXPECT_EQ(root["label"], "scorepage");
  EXPECT_EQ(root["overallTime"], 100);
  EXPECT_EQ(root["overallScore"], 50000);
  EXPECT_EQ(printed(*h, "root.totaltime_mc")["text"], "01:40");
  EXPECT_EQ(printed(*h, "root.totalscore_mc")["text"], "50000");

  play(*h, "tap root.nextbtnn1");
  EXPECT_EQ(rootState(*h)["label"], "compage");
  for (const char* box : {"root.box1", "root.box2", "root.box3"}) {
    auto b = printed(*h, box);
    EXPECT_EQ(b["fields"]["size"], 35) << box;
    EXPECT_EQ(b["fields"]["color"], 16777215) << box;
  }
  play(*h, "tap root.try_btn");
  play(*h, "tap root.try_btn2");
  ASSERT_EQ(h->links.opened().size(), 2u);
  EXPECT_EQ(h->links.opened()[0].rfind("https://", 0), 0u);
  EXPECT_EQ(h->links.opened()[0], h->links.opened()[1]);

  play(*h, "tap root.level_btn");
  EXPECT_EQ(rootState(*h)["label"], "levelpage");
}

TEST(ShellFlow, ReplayReloadsTheStoredTimesAndScores) {
  auto h = shellHost();
  SaveRecord& record = h->host.save().open("Ostrel");
  record.setReal("selectCnt", 5);
  record.setInt("timeCount5", 40);
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  // Room 5 counts on from its stored 40 s; it never stores, so the replay finds 40 again.
  enterRoom(*h, 5);
  play(*h, "wait 10000");
  finishRoom(*h);
  EXPECT_EQ(rootState(*h)["timeCount5"], 50);
  EXPECT_EQ(printed(*h, "root.totaltime_mc")["text"], "00:50");
  play(*h, "tap root.nextbtnn1");
  play(*h, "tap root.Again_btn");
  auto root = rootState(*h);
  EXPECT_EQ(root["label"], "playPage");
  EXPECT_EQ(root["timeCount5"], 40);
  EXPECT_EQ(root["gameScore5"], 100000) << "no stored score: the one in memory stays";
}

}  // namespace
}  // namespace tw::test
