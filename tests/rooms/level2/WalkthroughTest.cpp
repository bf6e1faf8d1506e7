// Room 2 played from the level-select screen through its whole chain to the level-complete
// screen (walkthrough.txt), on the real game, and the score it shows is the one the root kept.
#include <gtest/gtest.h>

#include "tests/rooms/level2/Room2Play.h"

namespace tw::room2test {
namespace {

TEST(Room2Walkthrough, FromTheLevelSelectThroughEveryStepToTheLevelCompleteScreen) {
  Room2 r;
  ASSERT_TRUE(r.start()) << r.h.err.str();
  ASSERT_TRUE(r.playScript(room2TestDir() / "walkthrough.txt")) << r.h.err.str();

  nlohmann::json root = r.print("root");
  EXPECT_EQ(root["bgClip"], nullptr) << "the room goes with the room screen";
  int seconds = root["timeCount2"].get<int>(), score = root["gameScore2"].get<int>();
  // On seed 1 the walkthrough's waits come to 29 seconds of room time, and a room's score is
  // 5,000,000 over its seconds, rounded down.
  EXPECT_EQ(seconds, 29);
  EXPECT_EQ(score, 172413);
  EXPECT_EQ(r.print("root.levelscore_txt")["text"], std::to_string(score));
  // The room's time is stored at once; its score joins the record at the next completion.
  nlohmann::json save = r.print("save")["Ostrel"];
  EXPECT_EQ(save["timeCount2"], seconds);
}

}  // namespace
}  // namespace tw::room2test
