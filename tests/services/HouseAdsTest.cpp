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
  auto controlUnderBanner = [&]() -> std::string {
    Clip& banner = rt.stage().child(HousePrimaryAds::kBannerName);
    const Rect r = banner.stageBounds();
    banner.visible = false;
    std::string found;
    for (double x = r.x + 1; x < r.right() && found.empty(); x += 8) {
      for (double y = r.y + 1; y < r.bottom() && found.empty(); y += 6) {
        for (Clip* c = rt.hitTest(x, y); c && c != &rt.stage(); c = c->parent()) {
          if (c->hasListeners(Pointer::Down) || c->hasListeners(Pointer::Click)) {
            found = c->name + " at " + std::to_string(int(x)) + "," + std::to_string(int(y));
            break;
          }
        }
      }
    }
    banner.visible = true;
    return found;
  };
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
