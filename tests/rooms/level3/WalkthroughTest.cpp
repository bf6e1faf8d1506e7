// Room 3 played from the level-select screen through its whole chain, the hidden passage and the
// second hub included, to the level-complete screen (walkthrough.txt), on the real game.
#include <gtest/gtest.h>

#include "tests/rooms/level3/Room3Play.h"

namespace tw::room3test {
namespace {

TEST(Room3Walkthrough, FromTheLevelSelectThroughEveryStepToTheLevelCompleteScreen) {
  Room3 r;
  ASSERT_TRUE(r.start()) << r.h.err.str();
  ASSERT_TRUE(r.playScript(room3TestDir() / "walkthrough.txt")) << r.h.err.str();

  nlohmann::json root = r.print("root");
  EXPECT_EQ(root["bgClip"], nullptr) << "the room goes with the room screen";
  int seconds = root["timeCount3"].get<int>(), score = root["gameScore3"].get<int>();
  EXPECT_GT(seconds, 0);
  EXPECT_GT(score, 0);
  EXPECT_EQ(r.print("root.levelscore_txt")["text"], std::to_string(score));
  EXPECT_EQ(r.print("save")["Ostrel"]["timeCount3"], seconds);
  // Each of the five puzzles and rules 1, 3, 4, 6 and 7 asked for one interstitial.
  int ads = 0;
  const nlohmann::json calls = r.print("calls");
  for (const auto& c : calls)
    if (c.value("call", std::string()) == "showInterstitial") ++ads;
  EXPECT_EQ(ads, 10);
}

}  // namespace
}  // namespace tw::room3test
