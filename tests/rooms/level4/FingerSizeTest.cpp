// Every thing of the kitchen and radio room that takes a press is big enough for a finger: each
// hotspot, target, control, pick-up and dial that the walkthrough meets is at least 70 x 70 on
// the stage (44 points on a phone 390 points high). A socket drawn 36 wide with a hit area to
// match is a target the player never finds; the walk looks at each one where it stands.
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Clip.h"
#include "platform/Symbol.h"
#include "tests/rooms/level4/Room4Play.h"

namespace tw::room4test {
namespace {

constexpr double kFinger = 70;

// What takes the finger: a hit area where the symbol has one, else the art and its children.
Rect takesTheFinger(const Clip& c) {
  const Symbol* s = c.symbol();
  return s && s->hitArea ? c.stageMatrix().mapRect(*s->hitArea) : c.stageBounds();
}

// The pressable clips under c that are on the stage now, with where they take the finger.
void pressables(const Clip& c, const std::string& path, std::map<std::string, Rect>& out) {
  if (!c.visible || !c.mouseEnabled) return;
  if (c.buttonMode) out[path] = takesTheFinger(c);
  if (!c.mouseChildren) return;
  for (const auto& k : c.children()) pressables(*k, path + "." + (k->name.empty() ? "?" : k->name), out);
}

TEST(Room4FingerSize, EveryPressableThingTheWalkthroughMeetsIsAtLeastSeventyBySeventy) {
  Room4 r;
  ASSERT_TRUE(r.start()) << r.h.err.str();
  std::map<std::string, Rect> small;
  auto look = [&] {
    Clip* room = r.engine();
    if (!room) return;
    std::map<std::string, Rect> now;
    pressables(*room, "room", now);
    const Rect stage{0, 0, 1056, 620};
    for (const auto& [path, b] : now)
      if (b.intersects(stage) && (b.w < kFinger || b.h < kFinger)) small[path] = b;
  };
  // Every tap of the walkthrough, and a look at what stands after it.
  r.addWord("tap", [&](const std::vector<std::string>& w) {
    std::string c = "tap";
    for (const auto& s : w) c += " " + s;
    if (!r.ok(c)) return false;
    look();
    return true;
  });
  ASSERT_TRUE(r.playScript(room4TestDir() / "walkthrough.txt")) << r.h.err.str();
  std::ostringstream list;
  for (const auto& [what, b] : small) list << what << ": " << b.w << " x " << b.h << " at " << b.x << ", " << b.y << "\n";
  EXPECT_TRUE(small.empty()) << list.str();
}

}  // namespace
}  // namespace tw::room4test
