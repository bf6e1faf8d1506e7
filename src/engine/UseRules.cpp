// Using an item on a target by the room's rules, the acts that rules and restore lines run, and
// the removals by condition.
#include "engine/RoomEngine.h"
#include "engine/RoomNames.h"
#include "platform/Cues.h"
#include "shell/RootApi.h"

namespace tw {

void RoomEngine::hitfunction(PointerEvent& e) {
  int target = numberAfter(e.currentTarget->name, names::kTarget);
  if (dummy == 0) {
    answerEmptyHand(target);
    return;
  }
  int item = dummy;
  bool fired = false;
  for (const auto& rule : data_.rules) {
    if (rule.item == item && rule.target == target && holds(rule.when)) {
      fire(rule);
      fired = true;
      break;
    }
  }
  // A wrong pair only drops the selection; the item in hand shakes its head so the player sees
  // the try was taken and refused, not missed.
  if (!fired && strip.holds(item)) runtime().cues().refuse(strip.icon(item));
  stagefix();
}

void RoomEngine::answerEmptyHand(int target) {
  for (const auto& [t, picture] : data_.targetPictures)
    if (t == target) {
      runtime().cues().refuse(at(picture));
      return;
    }
}

void RoomEngine::fire(const UseRule& rule) {
  flags_.set(useFlag(rule.rule));
  runActs(rule.effects, *this);
  if (rule.removesItem) removeItem(rule.item);
  if (rule.ad == Ad::Yes)
    if (RootApi* r = root()) r->interAdFun();
}

void RoomEngine::stagefix() {
  fillnull();
  dummy = 0;
}

void RoomEngine::freefun(int n) {
  for (const auto& r : data_.removals) {
    if (r.n != n) continue;
    const std::string guard = freedFlag(n);
    if (!holds(r.when) || flags_.get(guard)) return;
    flags_.set(guard);
    removeItem(r.item);
    if (r.ad == Ad::Yes)
      if (RootApi* root = this->root()) root->interAdFun();
    return;
  }
}

Clip* RoomEngine::resolve(Clip& base, const std::string& path, int icon) {
  // A panel's "icon" is the strip's icon of the item the panel shows.
  if (icon > 0 && (path == "icon" || path.rfind("icon.", 0) == 0)) {
    Clip& i = strip.icon(icon);
    return path == "icon" ? &i : &i.at(std::string_view(path).substr(5));
  }
  return &base.at(path);
}

void RoomEngine::runActs(const std::vector<Act>& acts, Clip& base, int icon) {
  for (const auto& a : acts) {
    if (!a.when.empty() && !holds(a.when)) continue;
    switch (a.kind) {
      case Act::Kind::Frame: resolve(base, a.path, icon)->gotoAndStop(a.n); break;
      case Act::Kind::Play: resolve(base, a.path, icon)->gotoAndPlay(a.n); break;
      case Act::Kind::Hide: resolve(base, a.path, icon)->visible = false; break;
      case Act::Kind::Show: resolve(base, a.path, icon)->visible = true; break;
      case Act::Kind::SetFlag: flags_.set(a.path); break;
      case Act::Kind::StopCover: showStopCover(a.n != 0); break;
      case Act::Kind::FreeFun: freefun(a.n); break;
      case Act::Kind::Remove: removeItem(a.n); break;
      case Act::Kind::Ad:
        if (RootApi* r = root()) r->interAdFun();
        break;
      case Act::Kind::ShowLabel: showScene(a.path); break;
      case Act::Kind::Call:
        if (a.fn) a.fn(*this);
        break;
    }
  }
}

}  // namespace tw
