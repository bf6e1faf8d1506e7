// A view the player stands still in draws nothing: a clip whose timeline was left playing (a plaque
// cycling its three looks) keeps a phone awake and redrawing for nothing. Along each room's
// walkthrough, every view met for the first time is given time to settle and then watched.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/Cues.h"
#include "tests/rooms/Walkthroughs.h"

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

template <class Room>
void stillAlongTheWalkthrough(Room& r, const std::string& room, const std::filesystem::path& script, bool enterFirst) {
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

TW_ALONG_EVERY_WALKTHROUGH(StillScenes, stillAlongTheWalkthrough)

}  // namespace
}  // namespace tw::test
