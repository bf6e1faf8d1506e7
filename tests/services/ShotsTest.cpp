// Pictures of the cross-promotion and the house ads on the screens the stand-in rooms reach, in
// English and Arabic, for a person to look at: the banner on the title and in a room, the
// more-games panel at both ends of its list, an interstitial, the end screens with their tiles and
// the rating dialog. Written only when TARNWICK_SHOTS names a folder.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/sdl/Shot.h"
#include "services/HouseAds.h"
#include "shell/RootApi.h"
#include "tests/services/HouseHost.h"

namespace tw::test {
namespace {

TEST(ServiceShots, EndScreensWithTheirTiles) {
  const char* dir = std::getenv("TARNWICK_SHOTS");
  if (!dir || !*dir) GTEST_SKIP() << "set TARNWICK_SHOTS to a folder to make the pictures";
  for (int strloc : {1, 10}) {
    auto h = houseHost();
    auto& record = h->host.save().open("Ostrel");
    record.setReal("selectCnt", 5);
    record.setInt("strloc", strloc);
    ASSERT_TRUE(h->start()) << h->err.str();
    ShotRenderer shots(sourcePath("assets/fonts"));
    toTitle(*h);
    const std::string lang = strloc == 1 ? "en" : "ar";
    auto shot = [&](const std::string& name) {
      play(*h, "wait 20");  // the screen's labels ask for their texts a moment after it shows
      std::string error;
      EXPECT_TRUE(shots.write(h->host.runtime().stage(), std::string(dir) + "/" + name + "_" + lang + ".png", &error)) << error;
    };
    shot("title_banner");
    play(*h, "tap root.play_btn");
    play(*h, "tap root.more_btn");
    play(*h, "wait 700");
    shot("panel_top");
    for (int press = 0; press < 14; ++press) {
      play(*h, "tap root.gamesPanel_mc.up_mc");
      play(*h, "wait 500");
    }
    shot("panel_bottom");
    play(*h, "tap root.gamesPanel_mc.close_mc");
    play(*h, "wait 700");
    enterRoom(*h, 4);
    shot("room_banner");
    rootApi(*h->host.runtime().root())->interAdFun();
    play(*h, "wait 1000");
    shot("interstitial");
    play(*h, "tap stage." + std::string(HouseCards::kName) + ".close_btn");
    finishRoom(*h);
    shot("levelcomplete");
    play(*h, "tap root.nextbtnn");
    enterRoom(*h, 5);
    finishRoom(*h);
    shot("gamecomplete_rating");
    play(*h, "tap stage.ratingDialog.later_btn");
    shot("gamecomplete");
    play(*h, "tap root.nextbtnn1");
    shot("closing");
    play(*h, "tap root.more_btn");
    play(*h, "wait 700");
    shot("closing_panel");
  }
}

}  // namespace
}  // namespace tw::test
