// The idle cadence as a table: when an idle player is shown the secondary network's ad, and when
// ticks do not count or no cadence runs at all.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/shell/ShellHost.h"

namespace tw::test {
namespace {

using Step = std::function<void(DriverHost&)>;

Step cmd(std::string command) {
  return [command](DriverHost& h) { play(h, command); };
}
Step adShown() {
  return [](DriverHost& h) { h.host.services().secondary().fireShown(); };
}
Step adHidden() {
  return [](DriverHost& h) { h.host.services().secondary().fireHidden(); };
}
// From the level select through room 5 to the game-complete screen, touching all along the way.
Step toGameComplete() {
  return [](DriverHost& h) {
    enterRoom(h, 5);
    finishRoom(h);
  };
}

int ads(DriverHost& h) {
  int n = 0;
  for (const auto& c : h.host.services().log().calls())
    if (c.service == "secondaryAds" && c.call == "showAd") ++n;
  return n;
}

// Ticks come every 3 s from the play button; the tenth counted tick since the last press shows an ad.
TEST(IdleAds, WhenAnIdlePlayerSeesAnAd) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int ads;
  };
  const Step playBtn = cmd("tap root.play_btn");
  const Case cases[] = {
      {"none on the title screen", {cmd("wait 120000")}, 0},
      {"not before the tenth tick", {playBtn, cmd("wait 29999")}, 0},
      {"at the tenth tick, 30 s after play", {playBtn, cmd("wait 30000")}, 1},
      {"a press just before a tick: 27 s later", {playBtn, cmd("wait 2999"), cmd("tap 500 300"), cmd("wait 27001")}, 1},
      {"  ... and not a moment sooner", {playBtn, cmd("wait 2999"), cmd("tap 500 300"), cmd("wait 27000")}, 0},
      {"a press just after a tick: 30 s later", {playBtn, cmd("wait 3001"), cmd("tap 500 300"), cmd("wait 29999")}, 1},
      {"  ... and not a moment sooner", {playBtn, cmd("wait 3001"), cmd("tap 500 300"), cmd("wait 29998")}, 0},
      {"then every 30 s", {playBtn, cmd("wait 90000")}, 3},
      {"no count while an ad is up", {playBtn, cmd("wait 30000"), adShown(), cmd("wait 60000"), adHidden(), cmd("wait 29999")}, 1},
      {"  ... and on once it is gone", {playBtn, cmd("wait 30000"), adShown(), cmd("wait 60000"), adHidden(), cmd("wait 30000")}, 2},
      {"no count in the background", {playBtn, cmd("key deactivate"), cmd("wait 60000"), cmd("key activate"), cmd("wait 29999")}, 0},
      {"  ... and on once in front", {playBtn, cmd("key deactivate"), cmd("wait 60000"), cmd("key activate"), cmd("wait 30000")}, 1},
      {"none after game complete", {playBtn, toGameComplete(), cmd("wait 120000")}, 0},
      {"none on from the closing screen to the level select",
       {playBtn, toGameComplete(), cmd("tap root.nextbtnn1"), cmd("tap root.level_btn"), cmd("wait 120000")}, 0},
      {"again from the next play button",
       {playBtn, toGameComplete(), cmd("tap root.nextbtnn1"), cmd("tap root.Again_btn"), playBtn, cmd("wait 30000")}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = shellHost();
    h->host.save().open("Ostrel").setReal("selectCnt", 5);
    ASSERT_TRUE(h->start()) << h->err.str();
    toTitle(*h);
    for (const Step& s : c.steps) s(*h);
    EXPECT_EQ(ads(*h), c.ads);
  }
}

}  // namespace
}  // namespace tw::test
