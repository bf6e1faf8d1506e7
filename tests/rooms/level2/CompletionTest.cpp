// The living room's end, step by step on the real room and root: the moment the open door shows,
// the room's timer has stopped, the progress is in the record without this room's score (the
// merge comes before the score), the score is the time's, and the level-complete screen follows
// 800 ms later, not sooner.
#include <gtest/gtest.h>

#include "tests/rooms/level2/Room2Play.h"

namespace tw::room2test {
namespace {

TEST(Room2Completion, TimerStoppedProgressMergedScoreComputedThenTheScreen) {
  Room2 r;
  ASSERT_TRUE(r.start() && r.enter()) << r.h.err.str();
  ASSERT_TRUE(r.ok("wait 3000"));  // three seconds of room time
  ASSERT_TRUE(r.ok("tap room.hit12"));
  EXPECT_EQ(r.print("root")["tId2"], true);
  r.room().flags().set("opendoor");
  ASSERT_TRUE(r.ok("tap room.backbtn"));  // the main view shows the open door: the room is done
  ASSERT_EQ(r.frameOf("room.escapeway"), 2);

  const nlohmann::json root = r.print("root");
  EXPECT_EQ(root["tId2"], false) << "the room's time stops at the completion";
  EXPECT_EQ(root["timeCount2"], 3);
  EXPECT_EQ(root["gameScore2"], 5000000 / 3);
  EXPECT_EQ(r.print("root.options")["visible"], false);
  const nlohmann::json save = r.print("save")["Ostrel"];
  EXPECT_EQ(save["selectCnt"], 4) << "finishing room 2 opens room 3, which a new install has open";
  EXPECT_EQ(save["timeCount2"], 3);
  EXPECT_FALSE(save.contains("gameScore2")) << "the merge ran before the score was computed: " << save.dump();

  ASSERT_TRUE(r.ok("wait 799"));
  EXPECT_EQ(r.print("root")["label"], "addlevel") << "still the room screen";
  ASSERT_TRUE(r.ok("wait 1"));
  EXPECT_EQ(r.print("root")["label"], "escapepage");
  EXPECT_EQ(r.print("root.levelscore_txt")["text"], std::to_string(5000000 / 3));
}

}  // namespace
}  // namespace tw::room2test
