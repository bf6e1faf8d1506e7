// Offline services: the log keeps every call in order with its arguments; ad events reach their handlers.
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(ServicesTest, SetUpAndPromptAreLoggedInOrderWithTheirArguments) {
  OfflineServices offline;
  Services s = offline.services();
  s.primary.start("0123456789abcdef0123456789abcdef");
  s.primary.showBanner();
  s.rating.create("", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                  "Don't ask again", 0, 6, 0);
  s.secondary.setLogLevelInfo();
  s.secondary.setPublisherKey("01234567-89ab-cdef-0123-456789abcdef");
  s.secondary.preload();
  s.rating.countLaunch();
  s.primary.showInterstitial();
  s.secondary.showAd();
  EXPECT_FALSE(s.rating.isRated());
  s.rating.showPrompt("Rate This App", "Please rate my app!");
  offline.rating().setRated(true);
  EXPECT_TRUE(s.rating.isRated());

  EXPECT_EQ(offline.log().toJson(), nlohmann::json::parse(R"([
    {"service":"primaryAds","call":"start","args":["0123456789abcdef0123456789abcdef"]},
    {"service":"primaryAds","call":"showBanner","args":[]},
    {"service":"rating","call":"create","args":["","Rate This App","If you like this app, please rate it!",
                                                "Rate Now","Ask Me Later","Don't ask again",0,6,0]},
    {"service":"secondaryAds","call":"setLogLevelInfo","args":[]},
    {"service":"secondaryAds","call":"setPublisherKey","args":["01234567-89ab-cdef-0123-456789abcdef"]},
    {"service":"secondaryAds","call":"preload","args":[]},
    {"service":"rating","call":"countLaunch","args":[]},
    {"service":"primaryAds","call":"showInterstitial","args":[]},
    {"service":"secondaryAds","call":"showAd","args":[]},
    {"service":"rating","call":"isRated","args":[]},
    {"service":"rating","call":"showPrompt","args":["Rate This App","Please rate my app!"]},
    {"service":"rating","call":"isRated","args":[]}
  ])"));
}

TEST(ServicesTest, AdEventsReachOnlyTheLatestHandlersAndOnlyWhenFired) {
  OfflineServices offline;
  OfflineSecondaryAds& ads = offline.secondary();
  ads.fireShown();  // nothing registered yet: nothing happens
  bool adDisplay = false;
  int staleCalls = 0;
  ads.onAdShown([&staleCalls] { ++staleCalls; });
  ads.onAdShown([&adDisplay] { adDisplay = true; });
  ads.onAdHidden([&adDisplay] { adDisplay = false; });

  ads.showAd();
  EXPECT_FALSE(adDisplay);  // the offline network never shows an ad by itself
  ads.fireShown();
  EXPECT_TRUE(adDisplay);
  ads.fireHidden();
  EXPECT_FALSE(adDisplay);
  EXPECT_EQ(staleCalls, 0);
  EXPECT_EQ(offline.log().calls().size(), 1u);  // events are not calls of the game

  // A handler may replace itself while it runs and still use what it holds.
  std::string seen;
  ads.onAdHidden([&ads, &seen, what = std::string("hidden, and long enough to live on the heap")] {
    ads.onAdHidden([] {});
    seen += what;
  });
  ads.fireHidden();
  ads.fireHidden();
  EXPECT_EQ(seen, "hidden, and long enough to live on the heap");
}

}  // namespace
}  // namespace tw
