// Checks that ride along every room's walkthrough: what counts as the finger moving, and one test
// a room, each handing its room, its name ("level2"), its walkthrough and whether the script
// starts in the room's main view (room 1's) to `play(room, name, script, enterFirst)`.
#pragma once

#include <string>

#include "tests/rooms/level1/Room1Play.h"
#include "tests/rooms/level2/Room2Play.h"
#include "tests/rooms/level3/Room3Play.h"
#include "tests/rooms/level4/Room4Play.h"
#include "tests/rooms/level5/Room5Play.h"

namespace tw::test {

// Decides by the first word alone, so the path or coordinates after it don't matter: "tap
// room.hit1" counts, "wait 3000" and "print strip" don't. StillScenes asks this before each
// command, to watch a view just before a press can change it.
inline bool movesTheFinger(const std::string& command) {
  // With no space in the command, find gives npos and substr keeps the whole string, so a bare
  // verb still matches. A leading space would leave the verb empty and the answer false.
  const std::string verb = command.substr(0, command.find(' '));
  return verb == "tap" || verb == "down" || verb == "up" || verb == "move" || verb == "key";
}

}  // namespace tw::test

// Each test builds its own room, so nothing carries over from one to the next. `play` has to be a
// template or otherwise generic, since Room1 shares no base class with the other rooms. As
// enterFirst is an ordinary run-time argument, a template that calls r.enter() under it still
// needs enter() to compile for every room, including those passed false.
#define TW_ALONG_EVERY_WALKTHROUGH(Suite, play)                                              \
  TEST(Suite, Room1) {                                                                       \
    ::tw::room1test::Room1 r;                                                                \
    play(r, "level1", ::tw::room1test::room1TestDir() / "walkthrough.txt", true);            \
  }                                                                                          \
  TEST(Suite, Room2) {                                                                       \
    ::tw::room2test::Room2 r;                                                                \
    play(r, "level2", ::tw::room2test::room2TestDir() / "walkthrough.txt", false);           \
  }                                                                                          \
  TEST(Suite, Room3) {                                                                       \
    ::tw::room3test::Room3 r;                                                                \
    play(r, "level3", ::tw::room3test::room3TestDir() / "walkthrough.txt", false);           \
  }                                                                                          \
  TEST(Suite, Room4) {                                                                       \
    ::tw::room4test::Room4 r;                                                                \
    play(r, "level4", ::tw::room4test::room4TestDir() / "walkthrough.txt", false);           \
  }                                                                                          \
  TEST(Suite, Room5) {                                                                       \
    ::tw::room5test::Room5 r;                                                                \
    play(r, "level5", ::tw::room5test::room5TestDir() / "walkthrough.txt", false);           \
  }
