// Close-up panels: the slide in and out, the one-panel lock, selection while open, the restore
// lines and the two endings.
#include <gtest/gtest.h>

#include "engine/PanelSlide.h"
#include "tests/engine/FixtureStage.h"

namespace tw::enginetest {
namespace {

struct SlideCase {
  const char* name;
  Switches sw;
  std::int64_t ms;  // each way
  double outX;
};

TEST(Panel, SlidesInAndOutOverTheRoomsTimeAndDirection) {
  const SlideCase cases[] = {{"rooms 2 and 3", Switches{}, 1000, PanelPlaces::kStartX},
                             {"rooms 4 and 5", lastRoomSwitches(), 500, PanelPlaces::kRightX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureStage f(c.sw);
    f.take(6);
    Clip& panel = f.at("panel1_mc");
    for (int round = 0; round < 2; ++round) {
      f.select(6);
      // Every opening starts left of the stage, whichever side the last one left by.
      EXPECT_EQ(panel.x, PanelPlaces::kStartX);
      EXPECT_EQ(panel.y, PanelPlaces::kY);
      EXPECT_TRUE(f.root().ophide().visible);
      EXPECT_TRUE(f.at("panel_stop").visible);
      EXPECT_FALSE(f.at("inventory.obj6").visible);
      EXPECT_TRUE(f.lit("inventory.pos1"));
      EXPECT_EQ(f.room().dummy, 0);  // inspected, not in hand
      f.advance(c.ms / 2);
      EXPECT_NEAR(panel.x, (PanelPlaces::kStartX + PanelPlaces::kOpenX) / 2, 1);
      f.advance(c.ms / 2);
      EXPECT_EQ(panel.x, PanelPlaces::kOpenX);
      f.tap("panel1_mc.close1");
      EXPECT_FALSE(f.root().ophide().visible);
      EXPECT_FALSE(f.at("panel_stop").visible);
      EXPECT_FALSE(f.room().panelvar1);
      EXPECT_TRUE(f.at("inventory.obj6").visible);
      EXPECT_FALSE(f.lit("inventory.pos1"));
      f.advance(c.ms / 2);
      EXPECT_NEAR(panel.x, (PanelPlaces::kOpenX + c.outX) / 2, 1);
      f.advance(c.ms / 2);
      EXPECT_EQ(panel.x, c.outX);
    }
  }
}

TEST(Panel, WhileOneIsOpenTheStripSelectsButOpensNoOtherAndClosingDropsTheSelection) {
  FixtureStage f;
  f.takeAll(6, 7);
  f.select(6);
  f.advance(1000);
  f.select(7);  // a close-up item too
  EXPECT_EQ(f.room().dummy, 7);
  EXPECT_EQ(f.room().openPanel, 1);
  EXPECT_EQ(f.at("panel2_mc").x, PanelPlaces::kStartX);
  EXPECT_TRUE(f.at("inventory.obj7").visible);
  f.tap("panel1_mc.close1");
  EXPECT_EQ(f.room().dummy, 0);
  EXPECT_FALSE(f.lit("inventory.obj7"));
  f.select(7);  // now it opens
  EXPECT_EQ(f.room().openPanel, 2);
  // The first panel's close control, clicked again while it slides away, closes nothing.
  f.advance(100);
  f.tap("panel1_mc.close1");
  EXPECT_TRUE(f.room().panelvar1);
  EXPECT_TRUE(f.at("panel_stop").visible);
  EXPECT_TRUE(f.root().ophide().visible);
}

TEST(Panel, RestoreLinesOnClosingKeptHolder) {
  FixtureStage f;
  f.take(6);
  f.select(6);
  f.advance(1000);
  f.tap("panel1_mc.note.clue");
  EXPECT_TRUE(f.room().flags()["ph2"]);
  f.tap("panel1_mc.close1");
  EXPECT_EQ(f.at("inventory.obj6").currentFrame(), 2);
  EXPECT_EQ(f.at("panel1_mc.note").currentFrame(), 2);
  EXPECT_TRUE(f.at("inventory.obj6").visible);
  EXPECT_EQ(f.slots(), (std::vector<int>{6}));
}

TEST(Panel, AnEmptiedHolderLeavesTheStripOnceAtTheFirstCloseAfterItsItemIsTaken) {
  FixtureStage f;
  f.takeAll(1, 7);
  f.select(7);
  f.advance(1000);
  // Closed before its item is taken: the holder comes back.
  f.tap("panel2_mc.close2");
  EXPECT_TRUE(f.at("inventory.obj7").visible);
  EXPECT_EQ(f.slots().size(), 7u);
  f.advance(1000);
  f.tap("next_inv");  // item 7 is in slot 7, page 1
  f.select(7);
  f.advance(1000);
  f.tap("panel2_mc.box.lid");
  f.tap("panel2_mc.box.object8");
  EXPECT_TRUE(f.room().flags()["n8"]);
  EXPECT_EQ(f.slots(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  f.tap("panel2_mc.close2");
  f.advance(100);
  f.tap("panel2_mc.close2");  // a second click while it slides out
  EXPECT_TRUE(f.room().flags()["a8"]);
  EXPECT_FALSE(f.at("inventory.obj7").visible);
  EXPECT_EQ(f.at("inventory.obj7").currentFrame(), 2);
  EXPECT_EQ(f.slots(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
}

}  // namespace
}  // namespace tw::enginetest
