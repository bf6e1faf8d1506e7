// Using an item on a target by the room's rules, the acts that rules and restore lines run, and
// the removals by condition.
#include "engine/ActRunner.h"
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
  // A wrong pair only drops the selection; the strip answers that the try was taken and
  // refused, not missed (Strip::refuse).
  if (!fired) strip.refuse(item, {e.stageX, e.stageY});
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

void RoomEngine::runActs(const std::vector<Act>& acts, Clip& base, int icon) {
  tw::runActs(*this,
              {[this](const std::string& c) { return holds(c); },
               [this](const Act& a) {
                 if (a.fn) a.fn(*this);
               }},
              acts, {base, strip, icon});
}

}  // namespace tw
