// A view the player stands still in draws nothing: a clip whose timeline was left playing (a plaque
// cycling its three looks) keeps a phone awake and redrawing for nothing. Along each room's
// walkthrough, every view met for the first time is given time to settle and then watched.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/Cues.h"
#include "tests/rooms/level1/Room1Play.h"
#include "tests/rooms/level2/Room2Play.h"
#include "tests/rooms/level3/Room3Play.h"
#include "tests/rooms/level4/Room4Play.h"
#include "tests/rooms/level5/Room5Play.h"

namespace tw::test {
namespace {

// Views that move by design while the player watches: a puzzle that runs by itself.
const std::set<std::string> kMovingByDesign = {
    "level2 s7",   // the dog runs round its wheel
    "level2 s20",  // the colour tiles cycle
    "level2 s43",  // the star plays its code
    "level5 s14",  // the rings turn
};

std::string labelOf(DriverHost& h) {
  std::string none;
  Clip* room = h.driver.resolve("room", &none);
  return room ? room->currentLabel() : "";
}

bool movesTheFinger(const std::string& command) {
  const std::string verb = command.substr(0, command.find(' '));
  return verb == "tap" || verb == "down" || verb == "up" || verb == "move" || verb == "key";
}

template <class Room>
void stillAlongTheWalkthrough(Room& r, const std::string& room, const std::filesystem::path& script, bool enterFirst = false) {
  ASSERT_TRUE(r.start()) << r.h.err.str();
  std::set<std::string> watched;
  bool watching = false;
  r.h.beforeCommand = [&](const std::string& command) {
    if (watching || !movesTheFinger(command)) return;
    const std::string view = room + " " + labelOf(r.h);
    if (labelOf(r.h).empty() || watched.count(view) || kMovingByDesign.count(view)) return;
    watching = true;
    r.h.run("wait 3000");  // cues, slides and delays of arriving run out
    // A pulse that invites (the strip's arrow to unseen items, a pick-up in an open panel) moves
    // by design until it is answered; such a view is watched on a later visit.
    if (r.h.host.runtime().cues().running()) {
      watching = false;
      return;
    }
    watched.insert(view);
    const auto before = r.h.host.runtime().drawChanges();
    r.h.run("wait 2000");
    EXPECT_EQ(r.h.host.runtime().drawChanges(), before) << view << " keeps changing while nobody touches it";
    watching = false;
  };
  if (enterFirst) {
    ASSERT_TRUE(r.enter());
  }
  ASSERT_TRUE(r.playScript(script)) << r.h.err.str();
  r.h.beforeCommand = nullptr;
  EXPECT_GT(watched.size(), 3u);
}

TEST(StillScenes, Room1) {
  room1test::Room1 r;
  stillAlongTheWalkthrough(r, "level1", room1test::room1TestDir() / "walkthrough.txt", true);
}
TEST(StillScenes, Room2) {
  room2test::Room2 r;
  stillAlongTheWalkthrough(r, "level2", room2test::room2TestDir() / "walkthrough.txt");
}
TEST(StillScenes, Room3) {
  room3test::Room3 r;
  stillAlongTheWalkthrough(r, "level3", room3test::room3TestDir() / "walkthrough.txt");
}
TEST(StillScenes, Room4) {
  room4test::Room4 r;
  stillAlongTheWalkthrough(r, "level4", room4test::room4TestDir() / "walkthrough.txt");
}
TEST(StillScenes, Room5) {
  room5test::Room5 r;
  stillAlongTheWalkthrough(r, "level5", room5test::room5TestDir() / "walkthrough.txt");
}

}  // namespace
}  // namespace tw::test
