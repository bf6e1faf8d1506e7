/*
 * Carries out a room's acts strictly in list order, passing over those whose condition fails. Acts
 * on clips find their target through one path lookup, while the rest go to the room, the root or
 * the engine's own call.
 */
#include "engine/ActRunner.h"

#include <string_view>

#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "engine/Strip.h"
#include "platform/Clip.h"
#include "shell/RootApi.h"

namespace tw {

Clip& actClip(const ActSite& at, const std::string& path) {
  // The dot matters: with an item, "icon.lid" looks up "lid" inside the icon, but "icons" stays a
  // path from the base.
  if (at.item > 0 && (path == "icon" || path.rfind("icon.", 0) == 0)) {
    Clip& icon = at.strip.icon(at.item);
    return path == "icon" ? icon : icon.at(std::string_view(path).substr(5));
  }
  return at.base.at(path);
}

void runActs(RoomApi& room, const ActRules& rules, const std::vector<Act>& acts, const ActSite& at) {
  for (const auto& a : acts) {
    // Asked only when the act's turn comes, after earlier acts have run.
    if (!a.when.empty() && !rules.holds(a.when)) continue;
    switch (a.kind) {
      case Act::Kind::Frame: actClip(at, a.path).gotoAndStop(a.n); break;
      case Act::Kind::Play: actClip(at, a.path).gotoAndPlay(a.n); break;
      case Act::Kind::Hide: actClip(at, a.path).visible = false; break;
      case Act::Kind::Show: actClip(at, a.path).visible = true; break;
      case Act::Kind::SetFlag: room.flags().set(a.path); break;
      case Act::Kind::StopCover: room.showStopCover(a.n != 0); break;
      case Act::Kind::FreeFun: room.freefun(a.n); break;
      case Act::Kind::Remove: room.removeItem(a.n); break;
      case Act::Kind::Ad: {
        Clip& clip = room.roomClip();
        if (RootApi* r = clip.attached() ? rootApi(clip) : nullptr) r->interAdFun();
        break;
      }
      case Act::Kind::ShowLabel: room.showScene(a.path); break;
      case Act::Kind::Call: rules.call(a); break;
    }
  }
}

}  // namespace tw
