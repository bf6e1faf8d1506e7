// Room 1 played from the level-select screen through its whole chain to the level-complete
// screen (walkthrough.txt), on the real game, and the score it shows is the one the root kept.
#include <gtest/gtest.h>

#include "tests/rooms/level1/Room1Play.h"

namespace tw::room1test {
namespace {

TEST(Room1Walkthrough, FromTheLevelSelectThroughEveryStepToTheLevelCompleteScreen) {
  Room1 r;
  ASSERT_TRUE(r.start()) << r.h.err.str();
  ASSERT_TRUE(r.enter());
  ASSERT_TRUE(r.playScript(room1TestDir() / "walkthrough.txt")) << r.h.err.str();

  nlohmann::json root = r.print("root");
  EXPECT_EQ(root["bgClip"], nullptr) << "the room goes with the room screen";
  int seconds = root["timeCount1"].get<int>(), score = root["gameScore1"].get<int>();
  EXPECT_GT(seconds, 0);
  EXPECT_GT(score, 0);
  EXPECT_EQ(r.print("root.levelscore_txt")["text"], std::to_string(score));
  EXPECT_EQ(r.print("save")["Ostrel"]["timeCount1"], seconds);
  // Rules 2, 4, 9 and 13 and the toy's three blocks ask for an interstitial: five in a run.
  int interstitials = 0;
  for (const auto& c : r.print("calls"))
    if (c.value("call", "") == "showInterstitial") ++interstitials;
  EXPECT_EQ(interstitials, 5);
}

}  // namespace
}  // namespace tw::room1test
