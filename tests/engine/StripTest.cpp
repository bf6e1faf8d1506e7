// The inventory strip: first free slot, compaction after a removal, paging and the page controls.
#include <vector>

#include <gtest/gtest.h>

#include "platform/Cues.h"

#include "tests/engine/FixtureStage.h"

namespace tw::enginetest {
namespace {

bool forwardOpen(FixtureStage& f) { return !f.at("next_hit").visible && f.at("next_inv").alpha == 1; }

TEST(Strip, TakingSevenThenRemovingSlotTwoClosesTheGapAndPageForwardFollows) {
  FixtureStage f;
  for (int n = 1; n <= 7; ++n) {
    f.take(n);
    EXPECT_EQ(f.room().strip.refid[n], n);
    EXPECT_EQ(forwardOpen(f), n >= 6) << "with " << n << " items";
  }
  f.room().removeItem(2);
  EXPECT_EQ(f.slots(), (std::vector<int>{1, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(f.at("inventory.obj2").visible);
  for (int k = 2; k <= 6; ++k) {
    int item = f.room().strip.objId[k];
    EXPECT_EQ(f.room().strip.refid[item], k);
    EXPECT_EQ(f.at("inventory.obj" + std::to_string(item)).x, f.room().strip.xpos[k]) << "slot " << k;
  }
  EXPECT_TRUE(forwardOpen(f));
  f.room().removeItem(6);
  EXPECT_EQ(f.slots(), (std::vector<int>{1, 3, 4, 5, 7}));
  EXPECT_FALSE(forwardOpen(f));
  EXPECT_EQ(f.at("next_inv").alpha, 0.5);
}

TEST(Strip, AnItemIsTakenOnceAndARemovedOneLeavesTheOthersAlone) {
  FixtureStage f;
  f.takeAll(1, 3);
  f.take(2);  // a second press on a stale pick-up
  EXPECT_EQ(f.slots(), (std::vector<int>{1, 2, 3}));
  f.room().removeItem(2);
  f.room().removeItem(2);  // spent twice: the slot it had now holds item 3
  f.take(2);
  EXPECT_EQ(f.slots(), (std::vector<int>{1, 3}));
}

struct PlaceCase {
  int held;   // items taken before paging
  int pages;  // page-forward presses
  int page;   // the page then on view
};

TEST(Strip, ANewItemStandsAtItsSlotsCurrentPlace) {
  // On page 1 slot K stands at the home of K - 5: slots 6-10 in view, 11 on beyond the window.
  const PlaceCase cases[] = {{6, 1, 1}, {10, 1, 1}, {11, 2, 2}, {3, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("holding " + std::to_string(c.held) + " on page " + std::to_string(c.page));
    FixtureStage f;
    f.takeAll(1, c.held);
    for (int i = 0; i < c.pages; ++i) f.tap("next_inv");
    ASSERT_EQ(f.room().strip.scount1, c.page);
    int item = c.held + 1, slot = c.held + 1;
    f.take(item);
    Strip& strip = f.room().strip;
    EXPECT_EQ(strip.refid[item], slot);
    EXPECT_EQ(f.at("inventory.obj" + std::to_string(item)).x, strip.xpos[slot - 5 * c.page]);
    EXPECT_EQ(f.at("inventory.obj" + std::to_string(item)).y, strip.ypos[slot - 5 * c.page]);
    for (int k = 1; k <= 5 * c.page; ++k) {
      EXPECT_EQ(f.at("inventory.pos" + std::to_string(k)).y, Strip::kParkY);
      EXPECT_EQ(f.at("inventory.obj" + std::to_string(strip.objId[k])).x, Strip::kParkX);
    }
  }
}

TEST(Strip, PagesStepWithinTheirLimitsAndAnEmptiedPageStays) {
  FixtureStage f;
  f.takeAll(1, 6);
  f.tap("next_inv");
  EXPECT_EQ(f.room().strip.scount1, 1);
  EXPECT_FALSE(forwardOpen(f));
  EXPECT_FALSE(f.at("prev_hit").visible);
  EXPECT_EQ(f.at("prev_inv").alpha, 1);
  f.tap("next_inv");  // covered: the cover takes the press
  EXPECT_EQ(f.room().strip.scount1, 1);
  f.room().removeItem(6);  // the only item on view
  EXPECT_EQ(f.room().strip.scount1, 1);
  EXPECT_FALSE(f.at("prev_hit").visible);
  f.tap("prev_inv");
  EXPECT_EQ(f.room().strip.scount1, 0);
  EXPECT_TRUE(f.at("prev_hit").visible);
  EXPECT_EQ(f.at("prev_inv").alpha, 0.5);
  EXPECT_EQ(f.at("inventory.obj1").x, f.room().strip.xpos[1]);
}

TEST(Strip, PageForwardDimsTo058WhenAStepLandsOnPageTwoWithNothingBeyond) {
  FixtureStage f;
  f.takeAll(1, 11);
  f.tap("next_inv");
  EXPECT_TRUE(forwardOpen(f));  // slot 11 is full
  f.tap("next_inv");
  EXPECT_EQ(f.room().strip.scount1, 2);
  EXPECT_TRUE(f.at("next_hit").visible);
  EXPECT_EQ(f.at("next_inv").alpha, 0.58);
  f.take(12);  // a pick-up refreshes the control the ordinary way
  EXPECT_EQ(f.at("next_inv").alpha, 0.5);
  f.tap("prev_inv");
  EXPECT_TRUE(forwardOpen(f));
}

// An item that lands on a page out of view makes the page arrow towards it glow until the
// player pages there; the paging itself stays the strip's own.
TEST(Strip, TheArrowTowardsAnItemOutOfViewGlowsUntilThePlayerPagesThere) {
  struct Case {
    const char* why;
    int held, forward;         // items taken first, then page-forward presses
    std::vector<int> removed;  // then these items leave
    int taken;                 // then this one is taken
    bool next, prev;           // the arrows that glow
    bool leaves;               // then the new item leaves the strip
    std::vector<const char*> taps;  // then these are pressed
    bool glowsAfter;
  };
  const Case cases[] = {
      {"the fourth item stands in view", 3, 0, {}, 4, false, false, false, {}, false},
      {"the sixth goes to page 1", 5, 0, {}, 6, true, false, false, {"next_inv"}, false},
      {"paging there and back does not bring it back", 5, 0, {}, 6, true, false, false, {"next_inv", "prev_inv"}, false},
      {"the item leaves before the player looks", 5, 0, {}, 6, true, false, true, {}, false},
      {"on an emptied page 2 it lands on page 1", 11, 2, {11, 10}, 12, false, true, false, {"prev_inv"}, false},
      {"a press on the arrow away from it keeps the glow", 11, 2, {11, 10}, 12, false, true, false, {"next_inv"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    FixtureStage f;
    Cues& cues = f.rt().cues();
    f.takeAll(1, c.held);
    for (int i = 0; i < c.forward; ++i) f.tap("next_inv");
    for (int n : c.removed) f.room().removeItem(n);
    f.take(c.taken);
    EXPECT_EQ(cues.beckoning(f.at("next_inv")), c.next);
    EXPECT_EQ(cues.beckoning(f.at("prev_inv")), c.prev);
    if (c.leaves) f.room().removeItem(c.taken);
    for (const char* t : c.taps) f.tap(t);
    EXPECT_EQ(cues.beckoning(f.at("next_inv")) || cues.beckoning(f.at("prev_inv")), c.glowsAfter);
    EXPECT_EQ(static_cast<bool>(f.at("next_inv").glow) || static_cast<bool>(f.at("prev_inv").glow), c.glowsAfter)
        << "the glow goes with the pulse";
  }
}

}  // namespace
}  // namespace tw::enginetest
