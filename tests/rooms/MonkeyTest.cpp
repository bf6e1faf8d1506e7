// Every room that exists, played by a monkey for a short while under the sanitizers. The long
// run (`make monkey`) is the same with many more events and prints events a second.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "tests/rooms/Monkey.h"

namespace tw::test {
namespace {

bool roomExists(int n) {
  RoomPlay probe(n);
  return probe.start() && probe.h.host.library().findByClass("level" + std::to_string(n)) != nullptr;
}

// At least `seeds` monkeys in room n, each for up to `events` events, and more until the room has
// seen `atLeast` events in all (a monkey stops early when it leaves the room).
void monkeyInRoom(int n, int seeds, long events, long atLeast, bool report) {
  if (!roomExists(n)) return;
  long total = 0, failures = 0;
  int seed = 1;
  const auto start = std::chrono::steady_clock::now();
  for (; seed <= seeds || total < atLeast; ++seed) {
    SCOPED_TRACE("room " + std::to_string(n) + ", seed " + std::to_string(seed));
    RoomPlay r(n, static_cast<std::uint64_t>(seed));
    if (n == 5) r.h.host.save().open("Ostrel").setReal("selectCnt", 5);
    ASSERT_TRUE(r.start()) << r.h.err.str();
    ASSERT_TRUE(r.enter());
    Monkey monkey(r, static_cast<std::uint64_t>(seed) * 7919 + static_cast<std::uint64_t>(n));
    const MonkeyResult result = monkey.run(events);
    total += result.events;
    failures += result.failure.empty() ? 0 : 1;
    EXPECT_EQ(result.failure, "");
  }
  if (report) {
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "room " << n << ": " << total << " events, " << seed - 1 << " monkeys, " << failures << " failures, "
              << static_cast<long>(total / s) << " events a second\n";
  }
}

TEST(Monkey, NoRandomFingerBreaksARoom) {
  for (int n = 1; n <= 5; ++n) monkeyInRoom(n, 3, 300, 0, false);
}

// The long run, a room a test so that `make monkey` plays the rooms side by side.
class MonkeyLong : public ::testing::TestWithParam<int> {};
TEST_P(MonkeyLong, DISABLED_LongRun) { monkeyInRoom(GetParam(), 1, 5000, 100000, true); }
INSTANTIATE_TEST_SUITE_P(Room, MonkeyLong, ::testing::Range(1, 6));

}  // namespace
}  // namespace tw::test
