// The whole game on one fresh install, as a player meets it: rooms 1 to 5 in turn, each entered
// from the level select and played by its own walkthrough, room 5 opening only once room 4 is
// done, and the game-complete screen adding up what the rooms' level-complete screens showed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/rooms/RoomPlay.h"
#include "tests/rooms/level1/Room1Play.h"
#include "tests/rooms/level2/Room2Play.h"
#include "tests/rooms/level3/Room3Play.h"
#include "tests/rooms/level4/Room4Play.h"
#include "tests/rooms/level5/Room5Play.h"

namespace tw::test {
namespace {

TEST(WholeGame, FromAFreshInstallThroughTheFiveRoomsInTurnToTheClosingScreen) {
  std::shared_ptr<DriverHost> game = gameHost();
  room1test::Room1 room1(game);
  ASSERT_TRUE(room1.start()) << room1.h.err.str();
  RoomEngine::addInvariantCheck(game->host.runtime());
  room2test::Room2 room2(game);
  room3test::Room3 room3(game);
  room4test::Room4 room4(game);
  room5test::Room5 room5(game);
  RoomPlay* later[] = {&room2, &room3, &room4, &room5};

  ASSERT_TRUE(room1.enter());
  ASSERT_TRUE(room1.playScript(room1test::room1TestDir() / "walkthrough.txt"));

  int shownScores = 0;
  for (RoomPlay* r : later) {
    const int n = r->number();
    ASSERT_EQ(r->print("root")["label"], "escapepage") << "after room " << n - 1;
    shownScores += std::stoi(r->print("root.levelscore_txt")["text"].get<std::string>());
    ASSERT_TRUE(r->ok("tap root.nextbtnn") && r->ok("expect root.label levelpage"));
    // The last room's tile opens with the end of room 4, not before.
    const nlohmann::json tile5 = r->print("root.coml.comlevel.levl5");
    EXPECT_EQ(tile5["frame"], n == 5 ? 2 : 1) << "tile 5 before room " << n;
    EXPECT_EQ(tile5["buttonMode"], n == 5) << "tile 5 before room " << n;
    ASSERT_TRUE(r->enterFromLevelSelect()) << "room " << n;
    // Each walkthrough begins with its own way in from a fresh launch; the game is past that.
    ASSERT_TRUE(r->playScript(roomTestDir(n) / "walkthrough.txt", "expect room.class level" + std::to_string(n))) << "room " << n;
  }

  const nlohmann::json root = room5.print("root");
  ASSERT_EQ(root["label"], "scorepage");
  int seconds = 0;
  for (int n = 1; n <= 5; ++n) seconds += root["timeCount" + std::to_string(n)].get<int>();
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", seconds / 60, seconds % 60);
  EXPECT_EQ(room5.print("root.totaltime_mc")["text"], time);
  // Room 5 has no level-complete screen of its own: its score joins the four that were shown.
  EXPECT_EQ(room5.print("root.totalscore_mc")["text"], std::to_string(shownScores + root["gameScore5"].get<int>()));
  EXPECT_TRUE(room5.ok("tap root.nextbtnn1") && room5.ok("expect root.label compage"));
}

}  // namespace
}  // namespace tw::test
