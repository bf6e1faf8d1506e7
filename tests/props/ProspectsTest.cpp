// A prop's jumps are listed as what the stage may show next before they happen, the ones a tap or
// a running step makes likeliest first, and the room lands on what was listed.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/props/PropTest.h"

namespace tw::test {
namespace {

using Odds = Prospect::Odds;

TEST_F(PropTest, ItsJumpsAreListedBeforeTheyHappenLikeliestFirst) {
  struct Row {
    const char* scene;
    const char* prop;
    int frame;  // the prop shown on it
    const char* label;
    Odds odds;
  };
  const Row rows[] = {
      {"s2", "redbut1", 1, "s4", Odds::Later},       // the button's step has not begun
      {"s2", "redbut1", 2, "s4", Odds::Near},        // under way: it jumps 300 ms later
      {"s4", "photoframe3", 5, "s18", Odds::Near},   // a hotspot in view
      {"s4", "photoframe3", 5, "s19", Odds::Later},  // the other hotspot, on a frame still to come
      {"s4", "photoframe3", 1, "s18", Odds::Later},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.prop) + " on " + std::to_string(r.frame) + " -> " + r.label);
    enter(r.scene);
    prop(r.prop).gotoAndStop(r.frame);
    const int frame = room->symbol()->frameOf(r.label);
    const std::vector<Prospect> list = s.rt().prospects();
    const Prospect* found = nullptr;
    for (const auto& p : list)
      if (p.clip == room && p.frame == frame) found = &p;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->odds, r.odds);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const Prospect& a, const Prospect& b) { return a.odds < b.odds; }));
  }
}

TEST_F(PropTest, TheRoomLandsOnTheSceneAPropListed) {
  auto listed = [&](int frame) {
    for (const auto& p : s.rt().prospects())
      if (p.clip == room && p.frame == frame && p.odds == Odds::Near) return true;
    return false;
  };
  // The red button's step: pressed, then 300 ms later the room shows the large picture frame.
  enter("s2");
  set("use1");
  tap(part("redbut1", "buttt"));
  wait(299);
  const int s4 = room->symbol()->frameOf("s4");
  EXPECT_TRUE(listed(s4));
  wait(1);
  EXPECT_EQ(room->currentFrame(), s4);
  // A hotspot of a prop.
  prop("photoframe3").gotoAndStop(5);
  EXPECT_TRUE(listed(room->symbol()->frameOf("s18")));
  tap(part("photoframe3", "zoomswap"));
  EXPECT_EQ(room->currentLabel(), "s18");
}

}  // namespace
}  // namespace tw::test
