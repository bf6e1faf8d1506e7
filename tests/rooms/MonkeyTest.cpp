// Every room that exists, played by a monkey for a short while under the sanitizers. The long
// run (`make monkey`) is the same with many more events and prints events a second.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tests/rooms/Monkey.h"

namespace tw::test {
namespace {

bool roomExists(int n) {
  RoomPlay probe(n);
  return probe.start() && probe.h.host.library().findByClass("level" + std::to_string(n)) != nullptr;
}

// At least `seeds` monkeys in room n, each for `events` events, and more until the room has seen
// `atLeast` events in all (a monkey stops early only when the game closes under it).
void monkeyInRoom(int n, int seeds, long events, long atLeast, bool report) {
  if (!roomExists(n)) return;
  long total = 0, failures = 0, returns = 0;
  std::map<std::string, int> stops;  // why monkeys stopped before their events were played
  int seed = 1;
  const auto start = std::chrono::steady_clock::now();
  for (; seed <= seeds || total < atLeast; ++seed) {
    SCOPED_TRACE("room " + std::to_string(n) + ", seed " + std::to_string(seed));
    // A crash under the sanitizers ends the process with no test trace: the last seed named is the one.
    if (report) std::cerr << "room " << n << ", seed " << seed << '\n';
    RoomPlay r(n, static_cast<std::uint64_t>(seed));
    if (n == 5) r.h.host.save().open("Ostrel").setReal("selectCnt", 5);
    ASSERT_TRUE(r.start()) << r.h.err.str();
    ASSERT_TRUE(r.enter());
    Monkey monkey(r, static_cast<std::uint64_t>(seed) * 7919 + static_cast<std::uint64_t>(n));
    const MonkeyResult result = monkey.run(events);
    total += result.events;
    returns += result.returns;
    if (!result.stopped.empty()) ++stops[result.stopped];
    failures += result.failure.empty() ? 0 : 1;
    EXPECT_EQ(result.failure, "");
  }
  if (report) {
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "room " << n << ": " << total << " events, " << seed - 1 << " monkeys, " << failures << " failures, "
              << static_cast<long>(total / s) << " events a second; " << returns << " times back into the room";
    for (const auto& [why, count] : stops) std::cout << "; " << count << " stopped early: " << why;
    std::cout << '\n';
  }
}

// A room a test, so that the rooms play side by side.
class MonkeyInRoom : public ::testing::TestWithParam<int> {};
TEST_P(MonkeyInRoom, NoRandomFingerBreaksTheRoom) { monkeyInRoom(GetParam(), 3, 300, 0, std::getenv("MONKEY_REPORT") != nullptr); }
INSTANTIATE_TEST_SUITE_P(Room, MonkeyInRoom, ::testing::Range(1, 6));

// A monkey that finds itself out of the room (through the options panel's menu or its level
// select, or an exit panel answered no) is back in a fresh room for its next event.
TEST(MonkeyComesBack, FromEveryScreenADoorLeadsTo) {
  const struct {
    const char* way;
    std::vector<std::string> out;
  } cases[] = {
      {"the menu", {"tap root.options", "wait 1000", "tap root.optionsPanel.menuBtn", "wait 100"}},
      {"the level select", {"tap root.options", "wait 1000", "tap root.optionsPanel.levelSelectBtn", "wait 100"}},
      {"the menu, then the exit panel", {"tap root.options", "wait 1000", "tap root.optionsPanel.menuBtn", "key back", "wait 100"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    RoomPlay r(2);
    ASSERT_TRUE(r.start()) << r.h.err.str();
    ASSERT_TRUE(r.enter());
    for (const std::string& command : c.out) ASSERT_TRUE(r.ok(command));
    ASSERT_EQ(r.room(), nullptr);
    Monkey monkey(r, 1);
    const MonkeyResult result = monkey.run(1);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.stopped, "");
    EXPECT_EQ(result.returns, 1);
    EXPECT_EQ(result.events, 1);
    EXPECT_NE(r.room(), nullptr);
  }
}

// The long run, a room a test so that `make monkey` plays the rooms side by side.
class MonkeyLong : public ::testing::TestWithParam<int> {};
TEST_P(MonkeyLong, DISABLED_LongRun) { monkeyInRoom(GetParam(), 1, 5000, 100000, true); }
INSTANTIATE_TEST_SUITE_P(Room, MonkeyLong, ::testing::Range(1, 6));

}  // namespace
}  // namespace tw::test
