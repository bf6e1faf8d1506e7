// On the real game, a tile opens only for a room that is in the game: a room still to come keeps
// its padlock even when the unlock count has reached it, and a press on it opens no empty room.
// As each room joins, its tile opens by itself.
#include <gtest/gtest.h>

#include "tests/rooms/RoomPlay.h"

namespace tw::test {
namespace {

TEST(RoomTiles, ANewInstallOpensTheTilesOfTheRoomsOneToFourThatAreInTheGame) {
  RoomPlay r(2);
  ASSERT_TRUE(r.start()) << r.h.err.str();
  ASSERT_TRUE(r.ok("wait 4500") && r.ok("tap root.play_btn") && r.ok("expect root.label levelpage"));
  for (int n = 1; n <= 5; ++n) {
    const bool inGame = r.h.host.runtime().classes().find("level" + std::to_string(n)) != nullptr;
    const bool open = n <= 4 && inGame;
    const auto tile = r.print("root.coml.comlevel.levl" + std::to_string(n));
    EXPECT_EQ(tile["frame"], open ? 2 : 1) << "tile " << n;
    EXPECT_EQ(tile["buttonMode"], open) << "tile " << n;
  }
  // Tile 1 is on the first page: while room 1 is still to come, a press on it leaves the screen.
  if (r.h.host.runtime().classes().find("level1") == nullptr) {
    r.run("tap root.coml.comlevel.levl1");
    EXPECT_TRUE(r.ok("wait 20") && r.ok("expect root.label levelpage"));
  }
}

}  // namespace
}  // namespace tw::test
