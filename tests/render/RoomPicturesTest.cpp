// Every scene of every room as a player first sees it, and each close-up panel as it first opens,
// compared with its stored picture (Pictures.h). The rooms' own walkthroughs lead the way: a
// picture is taken once the new view has settled, just before the finger moves again.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/render/Pictures.h"
#include "tests/rooms/Walkthroughs.h"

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

// enterFirst: the walkthrough begins in the room's main view (room 1's), not at the launch.
template <class Room>
void picturesAlongTheWalkthrough(Room& r, const std::string& book, const std::filesystem::path& script, bool enterFirst) {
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

TW_ALONG_EVERY_WALKTHROUGH(RoomPictures, picturesAlongTheWalkthrough)

}  // namespace
}  // namespace tw::test
