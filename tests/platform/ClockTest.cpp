// The clock's promises that every delay-paced animation of the game leans on.
#include <gtest/gtest.h>

#include <string>

#include "platform/Clock.h"

namespace tw {
namespace {

TEST(Clock, RunsDueEventsByTimeThenCreation) {
  Clock c;
  std::string log;
  c.delay(20, [&] { log += "b"; });
  c.delay(10, [&] { log += "a"; });
  c.delay(20, [&] { log += "c"; });
  // The period of 15 keeps the ticks off 10 and 20, so only b and c share a time.
  TimerId t = c.every(15, [&] { log += "T"; });
  c.advance(45);
  EXPECT_EQ(log, "aTbcTT");  // T at 15, 30 and 45; b and c both at 20, in creation order
  c.cancel(t);
  // Ticks at 60, 75 and on to 135 would fall in this span, yet time still moves to 45 + 100.
  c.advance(100);
  EXPECT_EQ(log, "aTbcTT");
  EXPECT_EQ(c.now(), 145);
}

TEST(Clock, ZeroDelayRunsAfterTheCurrentEventNotInsideIt) {
  Clock c;
  std::string log;
  c.delay(5, [&] {
    // Due at 5 as well, so the same advance runs it, but only once this callback has returned.
    c.delay(0, [&] { log += "later"; });
    log += "now,";
  });
  c.advance(5);
  EXPECT_EQ(log, "now,later");
}

TEST(Clock, CancellingTwiceOrADeadHandleDoesNothing) {
  Clock c;
  int a = 0, b = 0;
  TimerId ta = c.every(10, [&] { ++a; });
  TimerId tb = c.every(10, [&] { ++b; });
  c.advance(10);
  c.cancel(ta);
  c.cancel(ta);
  c.cancel(12345);
  c.cancel(0);
  c.advance(20);
  // a ticked at 10 only, b at 10, 20 and 30.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  EXPECT_FALSE(c.running(ta));
  EXPECT_TRUE(c.running(tb));
}

TEST(Clock, ATimerMayCancelItselfFromItsOwnTick) {
  Clock c;
  int n = 0;
  TimerId t = 0;
  // The capture by reference matters: t gets its handle only after the lambda is made, and a copy
  // would hold 0.
  t = c.every(10, [&] {
    if (++n == 2) c.cancel(t);
  });
  c.advance(100);
  EXPECT_EQ(n, 2);
}

TEST(Clock, AnOwnedDelayIsDroppedWhenItsOwnerEnds) {
  Clock c;
  auto life = std::make_shared<Lifetime>();
  bool ran = false;
  c.delay(10, [&] { ran = true; }, life);
  // The test still holds the pointer, so the flag alone must stop the delay.
  life->alive = false;
  c.advance(20);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace tw
