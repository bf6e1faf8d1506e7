// The banner over the five rooms, each played by its own walkthrough with the house ads in front:
// whenever a finger is about to come down, the banner, if it shows, covers no control. Scenes and
// controls also come by themselves (a step animation's end, a solved puzzle showing its scene), so
// this holds after the waits as much as after the taps; a control under the banner would give the
// player's tap to the ad instead.
#include <gtest/gtest.h>

#include "services/HouseAds.h"
#include "services/HouseServices.h"
#include "shell/RootApi.h"
#include "tests/rooms/level1/Room1Play.h"
#include "tests/rooms/level2/Room2Play.h"
#include "tests/rooms/level3/Room3Play.h"
#include "tests/rooms/level4/Room4Play.h"
#include "tests/rooms/level5/Room5Play.h"

namespace tw::test {
namespace {

bool movesTheFinger(const std::string& command) {
  const std::string verb = command.substr(0, command.find(' '));
  return verb == "tap" || verb == "down" || verb == "drag";
}

template <class Room>
void playUnderTheBanner(Room& r, const std::filesystem::path& script, bool enterFirst = false) {
  HouseServices house(r.h.host.runtime(), r.h.host.save(), r.h.host.services());
  ASSERT_TRUE(r.start()) << r.h.err.str();
  Runtime& rt = r.h.host.runtime();
  int looks = 0, shown = 0;
  r.h.beforeCommand = [&](const std::string& command) {
    Clip& stage = rt.stage();
    // The full-screen cards cover the banner and everything else (their own tests say how they
    // close); here they are taken away as they come, so the walkthrough plays on.
    while (Clip* card = stage.findChild(HouseCards::kName)) stage.removeChild(*card);
    if (!movesTheFinger(command)) return;
    rt.advance(0);  // what the last step left to run at once
    ++looks;
    Clip* banner = stage.findChild(HousePrimaryAds::kBannerName);
    if (!banner || !banner->visible) return;
    ++shown;
    auto* root = dynamic_cast<RootApi*>(rt.root());
    Clip* room = root ? root->bgClip() : nullptr;
    EXPECT_EQ(HousePrimaryAds::controlUnder(rt, *banner), "")
        << "before \"" << command << "\" on " << rt.root()->currentLabel() << (room ? " in " + room->currentLabel() : "");
  };
  if (enterFirst) {
    ASSERT_TRUE(r.enter());
  }
  ASSERT_TRUE(r.playScript(script)) << r.h.err.str();
  r.h.beforeCommand = nullptr;
  EXPECT_GT(looks, 50) << "the walkthrough's taps were looked at";
  EXPECT_GT(shown, looks / 2) << "the banner showed for most of them";
}

TEST(BannerOverRooms, Room1) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  room1test::Room1 r;
  playUnderTheBanner(r, room1test::room1TestDir() / "walkthrough.txt", true);
}
TEST(BannerOverRooms, Room2) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  room2test::Room2 r;
  playUnderTheBanner(r, room2test::room2TestDir() / "walkthrough.txt");
}
TEST(BannerOverRooms, Room3) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  room3test::Room3 r;
  playUnderTheBanner(r, room3test::room3TestDir() / "walkthrough.txt");
}
TEST(BannerOverRooms, Room4) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  room4test::Room4 r;
  playUnderTheBanner(r, room4test::room4TestDir() / "walkthrough.txt");
}
TEST(BannerOverRooms, Room5) {
  if (!HouseServices::kAdsShown) GTEST_SKIP() << "built without ads";
  room5test::Room5 r;
  playUnderTheBanner(r, room5test::room5TestDir() / "walkthrough.txt");
}

}  // namespace
}  // namespace tw::test
