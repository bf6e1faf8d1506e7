// In every room the icon of an item that opens a close-up carries the one shared magnifier badge,
// and only those icons do; the badge is a picture on the icon, so a finger on it still reaches the
// icon and opens the panel.
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/FirstRoomEngine.h"
#include "engine/RoomEngine.h"
#include "tests/rooms/RoomPlay.h"

namespace tw::test {
namespace {

std::filesystem::path saveWithEveryRoomOpen() {
  std::filesystem::path dir = freshDir("badge-save");
  std::ofstream(dir / "Ostrel.json") << R"({"format": 1, "record": "Ostrel", "values": {"selectCnt": {"real": 5}}})";
  return dir;
}

TEST(LookBadge, EveryRoomBadgesExactlyTheItemsThatOpenACloseUp) {
  struct Case {
    int room;
    std::set<int> inspected;  // the items whose selection opens a panel
  };
  const Case cases[] = {
      {1, {1, 2, 4, 7, 10, 11, 12}},
      {2, {3, 4, 9, 14}},
      {3, {1, 5, 6, 7, 8, 11, 12, 13}},
      {4, {4, 5, 7, 9, 10, 11}},
      {5, {1, 6, 7, 8, 9, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room));
    RoomPlay r(c.room, gameHost(1, saveWithEveryRoomOpen()));
    ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
    ASSERT_TRUE(r.ok("wait 20"));
    FirstRoomEngine* first = runningFirstRoom(r.h.host.runtime());
    Strip& strip = first ? first->strip : r.engine()->strip;
    for (int n = 1; n <= strip.items(); ++n) EXPECT_EQ(strip.badged(n), c.inspected.count(n) == 1) << "item " << n;
  }
}

TEST(LookBadge, AFingerOnTheBadgeOpensTheItemsPanel) {
  RoomPlay r(2);
  ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
  r.engine()->addItem(3);
  const nlohmann::json badge = r.print("room.inventory.obj3.lookBadge");
  ASSERT_TRUE(badge.contains("bounds")) << badge.dump();
  EXPECT_EQ(badge["visible"], true);
  const auto& b = badge["bounds"];
  const double x = (b[0].get<double>() + b[2].get<double>()) / 2, y = (b[1].get<double>() + b[3].get<double>()) / 2;
  // it sits on the icon, inside the icon's own picture, where a finger on the icon may land
  const nlohmann::json iconPrint = r.print("room.inventory.obj3");
  const auto& icon = iconPrint["bounds"];
  EXPECT_TRUE(x > icon[0].get<double>() && x < icon[2].get<double>() && y > icon[1].get<double>() && y < icon[3].get<double>());
  const std::string answer = r.run("tap " + std::to_string(x) + " " + std::to_string(y));
  EXPECT_NE(answer.find("obj3"), std::string::npos) << answer;
  EXPECT_TRUE(r.engine()->panelvar1);
}

}  // namespace
}  // namespace tw::test
