// Every scene of every room as a player first sees it, and each close-up panel as it first opens,
// compared with its stored picture (Pictures.h). The rooms' own walkthroughs lead the way: a
// picture is taken once the new view has settled, just before the finger moves again.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/render/Pictures.h"
#include "tests/rooms/level1/Room1Play.h"
#include "tests/rooms/level2/Room2Play.h"
#include "tests/rooms/level3/Room3Play.h"
#include "tests/rooms/level4/Room4Play.h"
#include "tests/rooms/level5/Room5Play.h"

namespace tw::test {
namespace {

// What the player looks at: the room's scene and the close-up panel open over it, or the screen.
std::string viewOf(DriverHost& h) {
  std::string none;
  Clip* room = h.driver.resolve("room", &none);
  if (!room) {
    Clip* root = h.host.runtime().root();
    return root ? "screen-" + root->currentLabel() : "";
  }
  std::string view = room->currentLabel();
  nlohmann::json fields = room->describe("room")["fields"];
  if (fields.contains("openPanel") && fields["openPanel"].is_number() && fields["openPanel"] != 0)
    view += "-panel" + std::to_string(fields["openPanel"].get<int>());
  if (fields.contains("openPanels") && fields["openPanels"].is_array())
    for (const auto& p : fields["openPanels"]) view += "-panel" + std::to_string(p.get<int>());
  return view;
}

bool movesTheFinger(const std::string& command) {
  const std::string verb = command.substr(0, command.find(' '));
  return verb == "tap" || verb == "down" || verb == "up" || verb == "move" || verb == "key";
}

// enterFirst: the walkthrough begins in the room's main view (room 1's), not at the launch.
template <class Room>
void picturesAlongTheWalkthrough(Room& r, const std::string& book, const std::filesystem::path& script, bool enterFirst = false) {
  ASSERT_TRUE(r.start()) << r.h.err.str();
  PictureBook pictures(book);
  std::string pending;
  auto takePending = [&] {
    // The shell's screens have their own pictures; the room's road ends on its completion screen.
    if (!pending.empty() && viewOf(r.h) == pending) pictures.take(r.h.host.runtime().stage(), pending);
    pending.clear();
  };
  r.h.beforeCommand = [&](const std::string& command) {
    if (movesTheFinger(command)) takePending();
  };
  r.h.afterCommand = [&](const std::string&) {
    const std::string view = viewOf(r.h);
    const bool ours = view.rfind("screen-", 0) != 0 || view == "screen-escapepage" || view == "screen-scorepage";
    if (ours && !pictures.has(view)) pending = view;
  };
  if (enterFirst) {
    ASSERT_TRUE(r.enter());
  }
  ASSERT_TRUE(r.playScript(script)) << r.h.err.str();
  takePending();
  r.h.beforeCommand = nullptr;
  r.h.afterCommand = nullptr;
  pictures.finish();
}

TEST(RoomPictures, Room1) {
  room1test::Room1 r;
  picturesAlongTheWalkthrough(r, "level1", room1test::room1TestDir() / "walkthrough.txt", true);
}
TEST(RoomPictures, Room2) {
  room2test::Room2 r;
  picturesAlongTheWalkthrough(r, "level2", room2test::room2TestDir() / "walkthrough.txt");
}
TEST(RoomPictures, Room3) {
  room3test::Room3 r;
  picturesAlongTheWalkthrough(r, "level3", room3test::room3TestDir() / "walkthrough.txt");
}
TEST(RoomPictures, Room4) {
  room4test::Room4 r;
  picturesAlongTheWalkthrough(r, "level4", room4test::room4TestDir() / "walkthrough.txt");
}
TEST(RoomPictures, Room5) {
  room5test::Room5 r;
  picturesAlongTheWalkthrough(r, "level5", room5test::room5TestDir() / "walkthrough.txt");
}

}  // namespace
}  // namespace tw::test
