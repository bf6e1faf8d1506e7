// Step animations, flag animations, cover switches and keepers: what props do over time.
#include <gtest/gtest.h>

#include "tests/props/PropTest.h"

namespace tw::test {
namespace {

// Each step waits exactly its delay: 300 ms as a rule, 600 ms and 2200 ms where a prop says so.
TEST(PropSteps, EachStepWaitsExactlyItsDelayThenShowsItsNextFrame) {
  // One step a row: the prop is put on from, must still be there at ms - 1 and be on to at ms. A
  // null flagAtEnd skips the flag check.
  struct Case {
    const char* scene;
    const char* prop;
    int from, ms, to;
    const char* flagAtEnd;
    int rest;  // where the animation stops
  } cases[] = {
      {"s4", "photoframe3", 2, 600, 5, "ph14", 5},
      {"s4", "photoframe3", 4, 600, 6, "ph15", 6},
      {"s11", "bottcups", 2, 300, 3, nullptr, 3},
      {"s11", "woods", 2, 300, 3, nullptr, 4},
      {"s11", "woods", 3, 300, 4, nullptr, 4},
      {"s11", "lightbox", 3, 2200, 4, "ph7", 4},
  };
  for (const auto& c : cases) {
    PropWorld w;
    w.enter(c.scene);
    Clip& p = w.prop(c.prop);
    p.gotoAndStop(c.from);
    w.wait(c.ms - 1);
    EXPECT_EQ(p.currentFrame(), c.from) << c.prop << " " << c.from;
    w.wait(1);
    EXPECT_EQ(p.currentFrame(), c.to) << c.prop << " " << c.from;
    if (c.flagAtEnd) {
      EXPECT_TRUE(w.flag(c.flagAtEnd)) << c.prop << " " << c.from;
    }
    // Long enough for any further steps to run out: woods started on 2 is on 3 after 300 ms and
    // rests on 4 after 600, so to and rest differ.
    w.wait(5000);
    EXPECT_EQ(p.currentFrame(), c.rest) << c.prop << " " << c.from << " after its last step";
  }
}

TEST_F(PropTest, AStepAnimationShowsTheCoverOnItsFirstStepAndHidesItOnItsLast) {
  enter("s11");
  room->mark();
  prop("woods").gotoAndStop(2);
  // One wait covers both delays, the second starting at 300 when frame 3 is shown. Frame 3 makes
  // no call of the room, and frame 4 arms its pick-ups before it drops the cover, as its actions
  // are listed.
  wait(600);
  EXPECT_EQ(room->calls,
            (std::vector<std::string>{"cover on@0", "armPickUp object9@600", "armPickUp object10@600", "cover off@600"}));
  EXPECT_FALSE(room->cover);
}

TEST_F(PropTest, TheEndOfAStepAnimationArmsItsHotspotAndReleasesTheCover) {
  enter("s4");
  room->showStopCover(true);  // put up by the red button before the jump
  // Frame 2 puts up no cover of its own, so the hideCover on frame 5 has to release one that
  // something else raised.
  prop("photoframe3").gotoAndStop(2);
  wait(600);
  EXPECT_FALSE(room->cover);
  EXPECT_TRUE(part("photoframe3", "zoomswap").buttonMode);
}

TEST_F(PropTest, AWaitingPropPlaysItsOwnChildrenFromTheirFrame2) {
  enter("s11");
  // The clock does not move after this, so the lights are seen exactly on the frame the drive
  // started them from.
  prop("lightbox").gotoAndStop(3);
  for (const char* light : {"s1", "s2", "s3"}) {
    EXPECT_EQ(part("lightbox", light).currentFrame(), 2) << light;
    EXPECT_TRUE(part("lightbox", light).isPlaying()) << light;
  }
  EXPECT_TRUE(room->cover);
}

TEST_F(PropTest, ADelayOfAPropWhoseSceneWasLeftNeverRuns) {
  enter("s11");
  prop("bottcups").gotoAndStop(2);
  wait(100);
  enter("bg1");
  // Marked after the scene change, so the log holds only what comes later. The 300 ms delay would
  // have run out 200 ms into the next wait, arming object13 and switching the cover off.
  room->mark();
  wait(1000);
  EXPECT_TRUE(room->calls.empty());
  EXPECT_FALSE(flag("n13"));
}

TEST_F(PropTest, AStepFlagOnTheRoomsClockHoldsWhenTheSceneIsLeftDuringTheStep) {
  enter("s4");
  prop("photoframe3").gotoAndStop(2);
  wait(100);
  enter("bg1");
  // 100 + 499 is one short of the 600 ms that setLater counts on the room's clock. The prop's own
  // delay to frame 5, which also sets ph14, does not outlive the scene.
  wait(499);
  EXPECT_FALSE(flag("ph14"));
  wait(1);
  EXPECT_TRUE(flag("ph14"));
}

TEST_F(PropTest, AStepOvertakenByTheRoomDoesNotPullThePropBack) {
  enter("s4");
  Clip& frame = prop("photoframe3");
  frame.gotoAndStop(2);
  frame.gotoAndStop(7);  // a later restore line wins
  // The delay begun on frame 2 would show frame 5 at 600 ms, well inside this wait.
  wait(1000);
  EXPECT_EQ(frame.currentFrame(), 7);
}

// The flags are set as the frames are passed, and a replay leaves them true.
TEST_F(PropTest, AFlagAnimationSetsItsFlagsOnTheFramesItPassesAndCanBeReplayed) {
  enter("s43");
  Clip& star = prop("starpuz");
  star.gotoAndStop(2);
  const std::pair<int, const char*> marks[] = {{3, "ph3"}, {15, "ph4"}, {31, "ph5"}, {52, "ph6"}};
  for (int run = 0; run < 2; ++run) {
    tap(part("starpuz", "hitc"));
    ASSERT_TRUE(star.isPlaying());
    int furthest = star.currentFrame();
    EXPECT_EQ(furthest, 3);
    // Steps of 1 ms let each frame's flags be checked as it is reached; the 5000 cap ends the loop
    // if the animation never stops.
    for (int ms = 0; ms < 5000 && star.isPlaying(); ++ms) {
      wait(1);
      if (star.currentFrame() > furthest) furthest = star.currentFrame();
      // Only the first run can tie a flag to its frame, since all four are already true in the
      // second.
      if (run == 0) {
        // On frame 14 ph3 is true and ph4 still false; on 15 both are true. Comparing with
        // furthest keeps this right after the fall back to frame 2.
        for (const auto& [f, name] : marks) ASSERT_EQ(flag(name), furthest >= f) << name << " at frame " << furthest;
      }
    }
    EXPECT_EQ(furthest, 73);  // frame 74 shows frame 2 again
    EXPECT_EQ(star.currentFrame(), 2);
    EXPECT_FALSE(star.isPlaying());
    for (const auto& [f, name] : marks) EXPECT_TRUE(flag(name)) << name << " after run " << run;
  }
}

TEST(PropCoverSwitch, TheCoverFollowsTheFlagsInOrder) {
  struct Case {
    std::vector<std::string> flags;
    std::vector<std::string> calls;
    bool cover;
  } cases[] = {
      {{}, {}, false},
      {{"use6"}, {"cover off@0"}, false},
      {{"use6", "use7"}, {"cover off@0", "cover on@0"}, true},
  };
  // The conditions are read when frame 3 is shown, so the flags go in first. With use6 and use7
  // both true the cover goes off, then on, and the later action wins.
  for (const auto& c : cases) {
    PropWorld w;
    for (const auto& f : c.flags) w.set(f);
    w.enter("s7");
    w.room->mark();
    w.prop("lamps").gotoAndStop(3);
    EXPECT_EQ(w.room->calls, c.calls) << c.flags.size() << " flags";
    EXPECT_EQ(w.room->cover, c.cover) << c.flags.size() << " flags";
    EXPECT_TRUE(w.part("lamps", "zoomclue").buttonMode);
  }
}

TEST_F(PropTest, AKeeperFrameFallsBackAtOnceToItsRestingFrame) {
  set("n6");
  enter("s7");
  Clip& icon = prop("icon");
  icon.gotoAndStop(6);
  // The fall back happens within gotoAndStop, with no time passing, and frame 5's own actions run:
  // n6 hides object6 while object7 stays.
  EXPECT_EQ(icon.currentFrame(), 5);
  EXPECT_FALSE(icon.child("object6").visible);
  EXPECT_TRUE(icon.child("object7").visible);
}

TEST_F(PropTest, TheExitsCompletionFrameRunsTheRoomsCompletion) {
  enter("s16");
  room->mark();
  prop("escapeway").gotoAndStop(2);
  // The whole log is compared, so completion must be asked for once, at the moment the frame is
  // shown.
  EXPECT_EQ(room->calls, (std::vector<std::string>{"completeRoom@0"}));
}

}  // namespace
}  // namespace tw::test
