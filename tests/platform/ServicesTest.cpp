// Offline services: ad events reach their handlers. What the game asks of them, in order and with
// its arguments, is checked through the shell (tests/shell/FocusAndAdsTest.cpp).
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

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

// A game left running for days keeps asking for ads: the log holds the latest calls, in order.
TEST(ServicesTest, TheCallLogKeepsTheLatestCallsOnly) {
  CallLog log;
  const int extra = 10;
  for (int i = 0; i < static_cast<int>(CallLog::kKept) + extra; ++i) log.add("secondaryAds", "showAd", {i});
  ASSERT_EQ(log.calls().size(), CallLog::kKept);
  EXPECT_EQ(log.calls().front().args, nlohmann::json::array({extra}));
  EXPECT_EQ(log.calls().back().args, nlohmann::json::array({static_cast<int>(CallLog::kKept) + extra - 1}));
  EXPECT_EQ(log.toJson().size(), CallLog::kKept);
  EXPECT_EQ(log.toJson()[0]["args"][0], extra);
}

}  // namespace
}  // namespace tw
