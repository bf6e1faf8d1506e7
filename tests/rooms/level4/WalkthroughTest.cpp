// Room 4 played from the level-select screen through its whole chain to the level-complete
// screen (walkthrough.txt), on the real game; its completion opens the fifth room.
#include <gtest/gtest.h>

#include "tests/rooms/level4/Room4Play.h"

namespace tw::room4test {
namespace {

TEST(Room4Walkthrough, FromTheLevelSelectThroughEveryStepToTheLevelCompleteScreen) {
  Room4 r;
  ASSERT_TRUE(r.start()) << r.h.err.str();
  ASSERT_TRUE(r.playScript(room4TestDir() / "walkthrough.txt")) << r.h.err.str();

  nlohmann::json root = r.print("root");
  EXPECT_EQ(root["bgClip"], nullptr) << "the room goes with the room screen";
  const int seconds = root["timeCount4"].get<int>(), score = root["gameScore4"].get<int>();
  EXPECT_GT(seconds, 0);
  EXPECT_EQ(score, 5000000 / seconds);
  EXPECT_EQ(r.print("root.levelscore_txt")["text"], std::to_string(score));
  nlohmann::json save = r.print("save")["Ostrel"];
  EXPECT_EQ(save["selectCnt"], 5);
  EXPECT_EQ(save["timeCount4"], seconds);
  // The level select now opens the fifth tile, once room 5 is in the game (until then its tile
  // keeps the padlock of a room to come).
  ASSERT_TRUE(r.ok("tap root.nextbtnn")) << r.h.err.str();
  EXPECT_EQ(r.print("root")["label"], "levelpage");
  const bool room5 = r.h.host.runtime().classes().find("level5") != nullptr;
  EXPECT_EQ(r.frameOf("root.coml.comlevel.levl5"), room5 ? 2 : 1) << "tile 5 open once room 5 exists";
}

}  // namespace
}  // namespace tw::room4test
