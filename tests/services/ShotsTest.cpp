// Pictures of the cross-promotion and the house ads on the screens the stand-in rooms reach, in
// English and Arabic, for a person to look at: written only when TARNWICK_SHOTS names a folder.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/sdl/Shot.h"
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
    toLevelSelect(*h);
    const std::string lang = strloc == 1 ? "en" : "ar";
    auto shot = [&](const std::string& name) {
      std::string error;
      EXPECT_TRUE(shots.write(h->host.runtime().stage(), std::string(dir) + "/" + name + "_" + lang + ".png", &error)) << error;
    };
    enterRoom(*h, 4);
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
