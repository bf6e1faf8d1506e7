// The more-games panel: it slides in from every screen that has more_btn, its list moves one tile
// a press between its two ends with the arrows showing only the ways it can still go, a press
// during a move does nothing, a tile opens its own title's page, and close_mc slides it away.
#include <gtest/gtest.h>

#include "services/MoreGamesPanel.h"
#include "services/StoreLinks.h"
#include "tests/services/HouseHost.h"

namespace tw::test {
namespace {

constexpr const char* kPanel = "root.gamesPanel_mc";

void openPanel(DriverHost& h) {
  play(h, "tap root.more_btn");
  play(h, "wait 700");
}

void press(DriverHost& h, const char* arrow) {
  play(h, std::string("tap ") + kPanel + "." + arrow);
  play(h, "wait 500");
}

nlohmann::json panel(DriverHost& h, const std::string& child = "") {
  return printed(h, std::string(kPanel) + (child.empty() ? "" : "." + child));
}

TEST(MoreGamesPanel, TileNumberComesFromTheInstanceName) {
  struct Case {
    const char* name;
    int number;
  } cases[] = {{"link1", 1}, {"link9", 9}, {"link10", 10}, {"link12", 12}, {"link17", 17},
               {"link", 0},  {"linkx", 0}, {"lb12", 0},    {"link1x", 0}};
  for (const Case& c : cases) EXPECT_EQ(MoreGamesPanel::tileNumber(c.name), c.number) << c.name;
}

TEST(MoreGamesPanel, OpensFromEveryScreenWithAMoreButton) {
  auto h = shellHost();
  h->host.save().open("Ostrel").setReal("selectCnt", 5);
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  auto* root = h->host.runtime().root();
  for (const char* screen : {"levelpage", "escapepage", "scorepage", "compage"}) {
    SCOPED_TRACE(screen);
    root->gotoAndStop(screen);
    EXPECT_EQ(panel(*h)["y"], MoreGamesPanel::kClosedY);
    play(*h, "tap root.more_btn");
    play(*h, "wait 350");
    EXPECT_GT(panel(*h)["y"].get<double>(), MoreGamesPanel::kOpenY) << "still on its way";
    play(*h, "wait 350");
    EXPECT_EQ(panel(*h)["y"], MoreGamesPanel::kOpenY);
    play(*h, std::string("tap ") + kPanel + ".close_mc");
    play(*h, "wait 700");
    EXPECT_EQ(panel(*h)["y"], MoreGamesPanel::kClosedY);
  }
}

// The arrows pulse while the sheet is up; parked below the screen they rest, so a screen that
// holds the sheet has nothing moving and the loop can sleep.
TEST(MoreGamesPanel, ArrowsPulseWhileTheSheetIsUpAndRestWhileItIsParked) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  play(*h, "wait 1000");
  Runtime& rt = h->host.runtime();
  Clip& up = rt.root()->child("gamesPanel_mc").child("up_mc");
  EXPECT_FALSE(rt.tweens().any()) << "parked, something still moves";
  openPanel(*h);
  bool grew = false;
  for (int t = 0; t < 1200; t += 100, play(*h, "wait 100")) grew = grew || up.scaleX > 1.05;
  EXPECT_TRUE(grew) << "the arrows of the open sheet do not pulse";
  play(*h, std::string("tap ") + kPanel + ".close_mc");
  play(*h, "wait 700");
  play(*h, "wait 3000");
  EXPECT_DOUBLE_EQ(up.scaleX, 1.0);
  EXPECT_FALSE(rt.tweens().any()) << "parked again, something still moves";
}

// Fourteen presses take the list from its first three tiles to its last three; the arrows show
// only the ways it can still go, judged on the list's y before each press.
TEST(MoreGamesPanel, ArrowsFollowTheListToBothEnds) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  openPanel(*h);
  struct Step {
    const char* arrow;  // pressed this many times in a row
    int presses;
    double y;
    bool upShown, downShown;
  } steps[] = {
      {"up_mc", 0, 1170, true, false},   {"up_mc", 1, 1008, true, true},   {"up_mc", 12, -936, true, true},
      {"up_mc", 1, -1098, false, true},  {"down_mc", 1, -936, true, true}, {"down_mc", 12, 1008, true, true},
      {"down_mc", 1, 1170, true, false}, {"up_mc", 1, 1008, true, true},
  };
  int pressed = 0;
  for (const Step& s : steps) {
    for (int i = 0; i < s.presses; ++i) press(*h, s.arrow);
    pressed += s.presses;
    SCOPED_TRACE(std::string(s.arrow) + " after " + std::to_string(pressed) + " presses in all");
    EXPECT_EQ(panel(*h, "clip_mc")["y"], s.y);
    EXPECT_EQ(panel(*h, "up_mc")["visible"], s.upShown);
    EXPECT_EQ(panel(*h, "down_mc")["visible"], s.downShown);
  }
}

TEST(MoreGamesPanel, APressDuringAMoveDoesNothing) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  openPanel(*h);
  play(*h, std::string("tap ") + kPanel + ".up_mc");
  play(*h, "wait 200");
  EXPECT_EQ(panel(*h)["fields"]["movePanVar"], true);
  play(*h, std::string("tap ") + kPanel + ".up_mc");
  play(*h, std::string("tap ") + kPanel + ".down_mc");
  play(*h, "wait 300");
  EXPECT_EQ(panel(*h)["fields"]["movePanVar"], false);
  EXPECT_EQ(panel(*h, "clip_mc")["y"], 1008) << "one step, not two, and not back";
  press(*h, "up_mc");
  EXPECT_EQ(panel(*h, "clip_mc")["y"], 846) << "once the move is over the arrow answers again";
}

TEST(MoreGamesPanel, ArrowsPulseWithoutEndWhileTheSheetIsUp) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toLevelSelect(*h);
  Clip& panelClip = h->host.runtime().root()->child("gamesPanel_mc");
  play(*h, "tap root.more_btn");
  // To 1.2 over 0.5 s, back over 0.5 s, a 0.2 s rest: the same again every 1.2 s, for ever.
  struct Moment {
    int ms;  // since the sheet was sent up
    double scale;
  } moments[] = {{250, 1.1}, {500, 1.2}, {1000, 1.0}, {1150, 1.0}, {1700, 1.2}, {12500, 1.2}, {13000, 1.0}};
  int now = 0;
  for (const Moment& m : moments) {
    play(*h, "wait " + std::to_string(m.ms - now));
    now = m.ms;
    for (const char* arrow : {"up_mc", "down_mc"}) EXPECT_NEAR(panelClip.child(arrow).scaleX, m.scale, 0.01) << arrow << " at " << m.ms << " ms";
  }
}

// The driver's own road: open, to the end and back, one tile's page (recorded, not opened), close.
TEST(MoreGamesPanel, DriverScriptOpensScrollsFollowsATileAndCloses) {
  auto h = shellHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  EXPECT_EQ(h->runFile(sourcePath("tests/scripts/more_games_panel.txt")), 0) << h->out.str() << h->err.str();
  EXPECT_EQ(h->links.opened(), std::vector<std::string>{settings::kMoreGamesLinks[12]});
}

}  // namespace
}  // namespace tw::test
