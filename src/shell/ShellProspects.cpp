// What the root may show next, for the backend to make ahead while the player looks: from the
// title and the level-complete screen, the level select; from the level select, the room that
// each open tile in view starts, on its main view. The room screen itself is not listed: its
// backdrop lies under every scene, never shows, and would only take the budget's room.
#include "platform/Library.h"
#include "platform/NumberedNames.h"
#include "platform/Runtime.h"
#include "shell/Mainclass.h"

namespace tw {

void Mainclass::prospects(std::vector<Prospect>& out) const {
  using Odds = Prospect::Odds;
  const std::string label = currentLabel();
  if (label == "playPage" || label == "escapepage") addLabelProspect(*this, "levelpage", Odds::Near, out);
  if (label != "levelpage") return;
  const Clip* tiles = findChild("coml") ? findChild("coml")->findChild("comlevel") : nullptr;
  const Symbol* sym = symbol();
  if (!tiles || !sym) return;
  // Where the room goes: the room holder of the room screen, which the room fills from its corner.
  Point holder{};
  for (const auto& def : sym->children)
    if (def.name == "cont_mc") holder = Point{def.x, def.y};
  const Rect stage{0, 0, Runtime::kStageWidth, Runtime::kStageHeight};
  for (int n = 1; n <= kRooms && n <= progress.selectCnt; ++n) {
    const Clip* tile = tiles->findChild(numbered("levl", n));
    if (!tile || !tile->visible || !tile->stageBounds().intersects(stage) || !roomExists(n)) continue;
    const Symbol* room = runtime().library().findByClass(roomClassName(n));
    if (!room) continue;
    out.push_back(Prospect{this, 0, holder, room, Odds::Near});
  }
}

}  // namespace tw
