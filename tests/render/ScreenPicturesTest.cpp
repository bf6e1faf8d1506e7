// The shell's screens (screens.txt), and the closing screen with the maker's other games after
// the last room, compared with their stored pictures (Pictures.h).
#include <gtest/gtest.h>

#include "tests/render/Pictures.h"
#include "tests/rooms/RoomPlay.h"
#include "tests/rooms/level5/Room5Play.h"

namespace tw::test {
namespace {

void addPictures(RoomPlay& r, PictureBook& pictures) {
  r.addWord("picture", [&r, &pictures](const std::vector<std::string>& name) {
    if (name.size() != 1) return false;
    pictures.take(r.h.host.runtime().stage(), name[0]);
    return true;
  });
}

TEST(ScreenPictures, FromThePreloaderToTheOptionsPanelOverARoom) {
  RoomPlay r(2);
  ASSERT_TRUE(r.start()) << r.h.err.str();
  PictureBook pictures("screens");
  addPictures(r, pictures);
  ASSERT_TRUE(r.playScript(std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/render/screens.txt"));
  pictures.finish();
}

// Only the last room leads there: the game-complete screen, the closing screen, its panel of
// the maker's other games.
TEST(ScreenPictures, TheClosingScreenAndTheOtherGames) {
  room5test::Room5 r;
  ASSERT_TRUE(r.start()) << r.h.err.str();
  ASSERT_TRUE(r.playScript(room5test::room5TestDir() / "walkthrough.txt"));
  PictureBook pictures("closing");
  for (const auto& [commands, name] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"expect root.label scorepage", "tap root.nextbtnn1", "wait 700"}, "closing"},
           {{"tap root.more_btn", "wait 700"}, "moregames"},
       }) {
    for (const auto& c : commands) ASSERT_TRUE(r.ok(c));
    pictures.take(r.h.host.runtime().stage(), name);
  }
  pictures.finish();
}

}  // namespace
}  // namespace tw::test
