// A few thousand presses on whatever a finger could reach, in any order and at any pace: the
// strip's invariants are checked after every event (a fault stops the test) and nothing crashes.
#include <random>

#include <gtest/gtest.h>

#include "tests/engine/FixtureStage.h"

namespace tw::enginetest {
namespace {

void aims(Clip& c, std::vector<Clip*>& out) {
  for (const auto& k : c.children()) {
    if (!k->visibleOnStage()) continue;
    Rect b = k->stageBounds();
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    if (!b.empty() && x >= 0 && x <= Runtime::kStageWidth && y >= 0 && y <= Runtime::kStageHeight) out.push_back(k.get());
    aims(*k, out);
  }
}

TEST(RandomPresses, NeverBreakTheStripTheSelectionOrThePanel) {
  for (const Switches& sw : {Switches{}, lastRoomSwitches()}) {
    FixtureStage f(sw);
    std::mt19937 rng(20240611);
    int presses = 0, rooms = 1, mostHeld = 0, pages = 0, panels = 0;
    while (presses < 2000) {
      if (!f.root().bgClip()) {  // the room was finished: play it again from nothing
        f.root().gotoAndStop("addlevel");
        f.advance(20);
        ++rooms;
        continue;
      }
      std::vector<Clip*> targets;
      aims(f.room(), targets);
      ASSERT_FALSE(targets.empty());
      f.tap(*targets[rng() % targets.size()]);
      ++presses;
      if (rng() % 4 == 0) f.advance(rng() % 1200);
      if (!f.root().bgClip()) continue;
      mostHeld = std::max(mostHeld, f.room().strip.count());
      pages += f.room().strip.scount1 > 0 ? 1 : 0;
      panels += f.room().panelvar1 ? 1 : 0;
    }
    // The run went where the faults hide: a full page and more, paging, panels.
    EXPECT_GE(mostHeld, 6);
    EXPECT_GT(pages, 0);
    EXPECT_GT(panels, 0);
    RecordProperty("rooms", rooms);
  }
}

}  // namespace
}  // namespace tw::enginetest
