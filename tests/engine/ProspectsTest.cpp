// What a room lists as its next scenes and panels is where its controls really lead: a tap on a
// hotspot or the back control shows a scene that was listed before the tap, and a held item's
// panel is listed where it stops after sliding in.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/PanelSlide.h"
#include "tests/engine/FixtureStage.h"

namespace tw::enginetest {
namespace {

bool listed(const std::vector<Prospect>& list, const Clip& clip, int frame) {
  return std::any_of(list.begin(), list.end(), [&](const Prospect& p) { return p.clip == &clip && p.frame == frame; });
}

TEST(RoomProspects, EveryTapOnAHotspotOrBackShowsAListedScene) {
  // Paths tapped in turn; "<" the back control. Covers main-view, fixed, hitj and back steps.
  const std::vector<std::vector<std::string>> walks = {
      {"hit1", "hita", "hita1", "<", "<", "<"},
      {"hit4", "hitc", "<", "<"},
      {"hit2", "<", "hit3", "<"},
  };
  for (const auto& walk : walks) {
    FixtureStage f;
    for (const auto& step : walk) {
      SCOPED_TRACE(step + " from " + f.room().currentLabel());
      const std::vector<Prospect> before = f.rt().prospects();
      const int was = f.room().currentFrame();
      f.tap(step == "<" ? "backbtn" : step);
      ASSERT_NE(f.room().currentFrame(), was);
      EXPECT_TRUE(listed(before, f.room(), f.room().currentFrame()));
    }
  }
  FixtureStage f;
  f.show("s7");
  const std::vector<Prospect> hub = f.rt().prospects();
  f.tap("hitj1");
  EXPECT_TRUE(listed(hub, f.room(), f.room().currentFrame())) << "hitj1 of the second hub";
  // The back step comes first: it is there on every scene but the main view.
  EXPECT_EQ(f.rt().prospects().front().frame, f.room().symbol()->frameOf("s7"));
}

TEST(RoomProspects, PanelsOfHeldItemsAreListedWhereTheyOpenUntilOpen) {
  FixtureStage f;
  auto panelListed = [&](const std::string& name) {
    for (const auto& p : f.rt().prospects())
      if (p.clip == &f.at(name))
        return p.frame == 0 && p.at && p.at->x == PanelPlaces::kOpenX && p.at->y == PanelPlaces::kY;
    return false;
  };
  EXPECT_FALSE(panelListed("panel1_mc")) << "item 6 not held yet";
  f.take(6);
  EXPECT_TRUE(panelListed("panel1_mc"));
  EXPECT_FALSE(panelListed("panel2_mc")) << "item 7 not held";
  f.select(6);
  EXPECT_FALSE(panelListed("panel1_mc")) << "open already";
}

}  // namespace
}  // namespace tw::enginetest
