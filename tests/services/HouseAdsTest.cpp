// The house ads a player sees: the banner for the whole run in a band no control uses, the
// interstitial card that takes every tap until it is closed and comes at most once in its span,
// and the secondary network's card, whose coming and going the root hears as adDisplay.
#include <gtest/gtest.h>

#include "platform/Clip.h"
#include "services/HouseServices.h"
#include "services/StoreLinks.h"
#include "tests/services/HouseHost.h"

namespace tw::test {
namespace {

std::string card() { return std::string("stage.") + HouseCards::kName; }

void interstitial(DriverHost& h) {
  rootApi(*h.host.runtime().root())->interAdFun();
  play(h, "wait 0");
}

TEST(HouseAds, InterstitialTakesEveryTapUntilItsCloseControlIsUsed) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  auto h = houseHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  interstitial(*h);
  ASSERT_TRUE(onStage(*h, HouseCards::kName));
  // The game under the card hears nothing: not the tile, not the more button.
  EXPECT_EQ(tapped(*h, "root.coml.comlevel.levl1").rfind(HouseCards::kName, 0), 0u);
  EXPECT_EQ(tapped(*h, "root.more_btn").rfind(HouseCards::kName, 0), 0u);
  EXPECT_EQ(rootState(*h)["label"], "levelpage");
  EXPECT_EQ(printed(*h, "root.gamesPanel_mc")["y"], 1500);
  // The way out comes after a second.
  play(*h, "wait 999");
  EXPECT_EQ(printed(*h, card() + ".close_btn")["visible"], false);
  play(*h, "wait 1");
  play(*h, "tap " + card() + ".close_btn");
  EXPECT_FALSE(onStage(*h, HouseCards::kName));
  play(*h, "tap root.coml.comlevel.levl1");
  EXPECT_EQ(rootState(*h)["label"], "addlevel");
  EXPECT_TRUE(h->links.opened().empty());
}

// The card stands in front of the app as a network's own window would: the back key is the card's,
// so the exit panel never opens behind it.
TEST(HouseAds, BackKeyBelongsToTheCardWhileItShows) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  auto h = houseHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  const double parkedY = printed(*h, "root.gamesClose_mc")["y"].get<double>();
  interstitial(*h);
  play(*h, "key back");  // before its close control shows: nothing at all
  EXPECT_TRUE(onStage(*h, HouseCards::kName));
  EXPECT_EQ(printed(*h, "root.gamesClose_mc")["y"], parkedY);
  play(*h, "wait 1000");
  play(*h, "key back");  // then it closes the card, and only the card
  EXPECT_FALSE(onStage(*h, HouseCards::kName));
  EXPECT_EQ(printed(*h, "root.gamesClose_mc")["y"], parkedY);
  EXPECT_FALSE(h->host.runtime().exitRequested());
  play(*h, "key back");  // with the card gone the app hears it again
  EXPECT_EQ(printed(*h, "root.gamesClose_mc")["visible"], true);
  EXPECT_NE(printed(*h, "root.gamesClose_mc")["y"], parkedY);
}

TEST(HouseAds, InterstitialPlayButtonOpensItsTitleAndCloses) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  auto h = houseHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  interstitial(*h);
  const int title = printed(*h, card() + ".emblem")["frame"].get<int>();
  play(*h, "tap " + card() + ".play_btn");
  EXPECT_FALSE(onStage(*h, HouseCards::kName));
  EXPECT_EQ(h->links.opened(), std::vector<std::string>{settings::kMoreGamesLinks[title]});
}

// Each case asks for one interstitial this long after the first one came; the first always comes.
TEST(HouseAds, InterstitialComesAtMostOnceInItsSpan) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  struct Case {
    std::int64_t after;
    bool shows;
  } cases[] = {{0, false}, {60'000, false}, {settings::kInterstitialMinGapMs - 1, false}, {settings::kInterstitialMinGapMs, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    auto h = houseHost();
    ASSERT_TRUE(h->start()) << h->err.str();
    toTitle(*h);  // no idle cadence here, so no other card comes
    interstitial(*h);
    play(*h, "wait 1000");
    play(*h, "tap " + card() + ".close_btn");
    play(*h, "wait " + std::to_string(c.after - 1000 > 0 ? c.after - 1000 : 0));
    interstitial(*h);
    EXPECT_EQ(onStage(*h, HouseCards::kName), c.shows);
    EXPECT_EQ(callCount(*h, "primaryAds", "showInterstitial"), 2) << "the game asked both times";
  }
}

TEST(HouseAds, SecondaryCardSetsAndClearsAdDisplay) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  auto h = houseHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  play(*h, "wait 30000");
  ASSERT_EQ(callCount(*h, "secondaryAds", "showAd"), 1);
  EXPECT_TRUE(onStage(*h, HouseCards::kName));
  EXPECT_EQ(rootState(*h)["adDisplay"], true);
  // While it is up no tick counts, so no second ad comes however long it stays.
  play(*h, "wait 60000");
  EXPECT_EQ(callCount(*h, "secondaryAds", "showAd"), 1);
  play(*h, "tap " + card() + ".close_btn");
  EXPECT_FALSE(onStage(*h, HouseCards::kName));
  EXPECT_EQ(rootState(*h)["adDisplay"], false);
  EXPECT_EQ(rootState(*h)["adCnt"], 0) << "closing it is a press like any other";
}

// The banner stays from the first title screen to the end of the run, and no control of any
// screen lies under it: with the banner lifted, every point of its strip reaches only art.
TEST(HouseAds, BannerStaysForTheRunAndCoversNoControl) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  auto h = houseHost();
  h->host.save().open("Ostrel").setReal("selectCnt", 5);
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  Runtime& rt = h->host.runtime();
  Clip* root = rt.root();
  auto controlUnderBanner = [&] { return HousePrimaryAds::controlUnder(rt, rt.stage().child(HousePrimaryAds::kBannerName)); };
  for (const char* screen : {"playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"}) {
    SCOPED_TRACE(screen);
    root->gotoAndStop(screen);
    play(*h, "wait 20");
    ASSERT_TRUE(onStage(*h, HousePrimaryAds::kBannerName));
    EXPECT_EQ(controlUnderBanner(), "");
  }
  EXPECT_EQ(callCount(*h, "primaryAds", "showBanner"), 1);
  play(*h, "tap stage.ratingDialog.later_btn");  // game complete asked for a rating
  EXPECT_EQ(tapped(*h, std::string("stage.") + HousePrimaryAds::kBannerName), "houseBanner.caption.txt");
  EXPECT_EQ(h->links.opened(), std::vector<std::string>{settings::kMoreGamesLinks[HousePrimaryAds::kBannerTitle]})
      << h->err.str();
}

// The banner outlives every screen, yet a language picked on the title shows on it at once.
TEST(HouseAds, BannerTakesANewLanguageAtOnce) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  auto h = houseHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  const std::string caption = std::string("stage.") + HousePrimaryAds::kBannerName + ".caption";
  EXPECT_EQ(printed(*h, caption + ".txt")["text"], "More Escape Games");
  play(*h, "tap root.combobox");
  play(*h, "tap root.langbox.lb10.txt");
  EXPECT_EQ(rootState(*h)["strloc"], 10);
  EXPECT_NE(printed(*h, caption + ".txt")["text"], "More Escape Games");
  EXPECT_NE(printed(*h, caption + ".txt")["text"], "");
}

// A scene may put a control where the banner lies: the banner steps aside while it is there.
TEST(HouseAds, BannerStepsAsideFromAControlUnderIt) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  auto h = houseHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  enterRoom(*h, 1);
  play(*h, "wait 50");
  Clip& banner = h->host.runtime().stage().child(HousePrimaryAds::kBannerName);
  EXPECT_TRUE(banner.visible);
  Clip* poke = h->host.runtime().pathRoot("room")->findChild("poke");
  ASSERT_NE(poke, nullptr);
  poke->y = 598;  // as a scene would have it
  play(*h, "tap 900 300");
  play(*h, "wait 50");
  EXPECT_FALSE(banner.visible);
  play(*h, "tap room.poke");
  EXPECT_EQ(printed(*h, "room")["fields"]["pokes"], 1) << "the control takes the tap";
  poke->y = 300;
  play(*h, "tap 900 300");
  play(*h, "wait 50");
  EXPECT_TRUE(banner.visible) << "and the banner comes back once the band is free";
}

TEST(HouseAds, WithoutAdsEveryCallStaysAndNothingShows) {
  if (HouseServices::kAdsShown) GTEST_SKIP() << "built with ads";
  auto h = houseHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  interstitial(*h);
  play(*h, "wait 30000");
  EXPECT_EQ(callCount(*h, "primaryAds", "showBanner"), 1);
  EXPECT_EQ(callCount(*h, "primaryAds", "showInterstitial"), 1);
  EXPECT_EQ(callCount(*h, "secondaryAds", "showAd"), 1);
  EXPECT_FALSE(onStage(*h, HousePrimaryAds::kBannerName));
  EXPECT_FALSE(onStage(*h, HouseCards::kName));
  EXPECT_EQ(rootState(*h)["adDisplay"], false);
}

}  // namespace
}  // namespace tw::test
