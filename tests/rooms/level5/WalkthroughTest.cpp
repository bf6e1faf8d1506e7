// Room 5 played from the level-select screen through its whole chain to the game-complete
// screen (walkthrough.txt), on the real game: the totals shown are the five rooms' values as the
// root holds them, and the last room writes nothing to the record.
#include <gtest/gtest.h>

#include "tests/rooms/level5/Room5Play.h"

namespace tw::room5test {
namespace {

TEST(Room5Walkthrough, FromTheLevelSelectThroughEveryStepToTheGameCompleteScreen) {
  Room5 r;
  ASSERT_TRUE(r.start()) << r.h.err.str();
  const nlohmann::json before = r.print("save")["Ostrel"];
  ASSERT_TRUE(r.playScript(room5TestDir() / "walkthrough.txt")) << r.h.err.str();

  nlohmann::json root = r.print("root");
  EXPECT_EQ(root["bgClip"], nullptr) << "the room goes with the room screen";
  int seconds = 0, score = 0;
  for (int n = 1; n <= 5; ++n) {
    seconds += root["timeCount" + std::to_string(n)].get<int>();
    score += root["gameScore" + std::to_string(n)].get<int>();
  }
  EXPECT_GT(root["timeCount5"].get<int>(), 0);
  EXPECT_EQ(root["gameScore5"].get<int>(), 5000000 / root["timeCount5"].get<int>());
  EXPECT_EQ(root["overallTime"], seconds);
  EXPECT_EQ(root["overallScore"], score);
  EXPECT_EQ(r.print("root.totalscore_mc")["text"], std::to_string(score));
  char shown[16];
  std::snprintf(shown, sizeof shown, "%02d:%02d", seconds / 60, seconds % 60);
  EXPECT_EQ(r.print("root.totaltime_mc")["text"], shown);
  EXPECT_EQ(r.print("save")["Ostrel"], before) << "finishing the last room writes nothing to the record";
}

}  // namespace
}  // namespace tw::room5test
