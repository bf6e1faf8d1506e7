// Losing and regaining focus, the music, and what the shell asks of the ad networks and the
// rating prompt: the one-time set-up, the idle cadence, the rating button, the end of the game.
#include <gtest/gtest.h>

#include "shell/ShellSettings.h"
#include "tests/shell/ShellHost.h"

namespace tw::test {
namespace {

int count(DriverHost& h, const std::string& service, const std::string& call) {
  int n = 0;
  for (const auto& c : h.host.services().log().calls())
    if (c.service == service && c.call == call) ++n;
  return n;
}

TEST(Focus, MusicAndIdleTicksFollowTheFocusUntilGameComplete) {
  auto h = shellHost();
  h->host.save().open("Ostrel").setReal("selectCnt", 5);
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  EXPECT_TRUE(h->sound.musicPlaying());
  play(*h, "key deactivate");
  EXPECT_FALSE(h->sound.musicPlaying());
  EXPECT_EQ(rootState(*h)["adTimer"], true);
  play(*h, "key activate");
  EXPECT_TRUE(h->sound.musicPlaying());
  EXPECT_EQ(rootState(*h)["adTimer"], false);

  // From the game-complete screen on, focus changes are no longer heard.
  play(*h, "tap root.play_btn");
  enterRoom(*h, 5);
  finishRoom(*h);
  play(*h, "key deactivate");
  EXPECT_TRUE(h->sound.musicPlaying());
  EXPECT_EQ(rootState(*h)["adTimer"], false);
  // The next title screen listens again.
  play(*h, "tap root.nextbtnn1");
  play(*h, "tap root.Again_btn");
  play(*h, "key deactivate");
  EXPECT_FALSE(h->sound.musicPlaying());
}

// What the shell asks of the services from its start to a press on the title's rating button, in
// order and with the arguments the networks and the prompt are given.
TEST(Ads, StartUpAndTheRatingButtonAskTheServicesInOrder) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  play(*h, "tap root.Rate_mc");
  const nlohmann::json want = {
      {{"service", "primaryAds"}, {"call", "start"}, {"args", {settings::kPrimaryAdsPublisherId}}},
      {{"service", "primaryAds"}, {"call", "showBanner"}, {"args", nlohmann::json::array()}},
      {{"service", "rating"}, {"call", "create"},
       {"args", {"", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                 "Don't ask again", 0, 6, 0}}},
      {{"service", "secondaryAds"}, {"call", "setLogLevelInfo"}, {"args", nlohmann::json::array()}},
      {{"service", "secondaryAds"}, {"call", "setPublisherKey"}, {"args", {settings::kSecondaryAdsPublisherKey}}},
      {{"service", "secondaryAds"}, {"call", "preload"}, {"args", nlohmann::json::array()}},
      {{"service", "rating"}, {"call", "isRated"}, {"args", nlohmann::json::array()}},
      {{"service", "rating"}, {"call", "showPrompt"}, {"args", {"Rate This App", "Please rate my app!"}}},
  };
  EXPECT_EQ(printed(*h, "calls"), want);
}

TEST(Ads, SetUpRunsOnceAndEveryInterstitialIsAsked) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  EXPECT_EQ(count(*h, "primaryAds", "showBanner"), 1);
  EXPECT_EQ(count(*h, "rating", "create"), 1);
  EXPECT_EQ(count(*h, "secondaryAds", "preload"), 1);
  // Back to the title through the closing screen's replay: no second set-up.
  h->host.runtime().root()->gotoAndStop("compage");
  play(*h, "tap root.Again_btn");
  EXPECT_EQ(rootState(*h)["label"], "playPage");
  EXPECT_EQ(count(*h, "primaryAds", "showBanner"), 1);
  auto* root = rootApi(*h->host.runtime().root());
  ASSERT_NE(root, nullptr);
  root->interAdFun();
  root->interAdFun();
  EXPECT_EQ(count(*h, "primaryAds", "showInterstitial"), 2);
}

// Ticks every 3 s from the play button; an ad on every tenth counted one.
TEST(Ads, AnIdlePlayerSeesAnAdEveryThirtySeconds) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  play(*h, "wait 60000");
  EXPECT_EQ(count(*h, "secondaryAds", "showAd"), 0) << "none on the title screen";
  play(*h, "tap root.play_btn");
  play(*h, "wait 29999");
  EXPECT_EQ(count(*h, "secondaryAds", "showAd"), 0);
  play(*h, "wait 1");
  EXPECT_EQ(count(*h, "secondaryAds", "showAd"), 1);
  // A touch starts the count again.
  play(*h, "wait 15000");
  play(*h, "tap 500 600");
  play(*h, "wait 29999");
  EXPECT_EQ(count(*h, "secondaryAds", "showAd"), 1);
  play(*h, "wait 3000");
  EXPECT_EQ(count(*h, "secondaryAds", "showAd"), 2);
  // While an ad is up or the app is away, ticks do not count.
  h->host.services().secondary().fireShown();
  play(*h, "wait 30000");
  h->host.services().secondary().fireHidden();
  play(*h, "key deactivate");
  play(*h, "wait 30000");
  EXPECT_EQ(count(*h, "secondaryAds", "showAd"), 2);
  play(*h, "key activate");
  play(*h, "wait 30000");
  EXPECT_EQ(count(*h, "secondaryAds", "showAd"), 3);
}

TEST(Rating, PromptOnlyWhileTheVersionIsNotRated) {
  for (bool rated : {false, true}) {
    SCOPED_TRACE(rated ? "rated" : "not rated");
    auto h = shellHost();
    h->host.save().open("Ostrel").setReal("selectCnt", 5);
    ASSERT_TRUE(h->start()) << h->err.str();
    h->host.services().rating().setRated(rated);
    toTitle(*h);
    play(*h, "tap root.Rate_mc");
    EXPECT_EQ(count(*h, "rating", "showPrompt"), rated ? 0 : 1);
    play(*h, "tap root.play_btn");
    enterRoom(*h, 5);
    finishRoom(*h);
    EXPECT_EQ(count(*h, "rating", "showPrompt"), rated ? 0 : 2) << "game complete offers it";
    EXPECT_EQ(rootState(*h)["adId"], false) << "game complete ends the idle cadence";
    play(*h, "tap root.nextbtnn1");
    play(*h, "tap root.rate_btn");
    EXPECT_EQ(count(*h, "rating", "showPrompt"), rated ? 0 : 3);
  }
}

}  // namespace
}  // namespace tw::test
