// The first room's side of the inventory: one pick-up handler per item, selection with the
// seven panels' lock flags, and uses keyed by item, target, scene and panel state.
#include "engine/FirstRoomEngine.h"
#include "engine/PanelSlide.h"
#include "engine/RoomEngine.h"
#include "engine/RoomNames.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"
#include "shell/RootApi.h"

namespace tw {

// --- Pick-up ---

void FirstRoomEngine::armPickUp(Clip& pickup) {
  int n = room1PickUpItem(pickup.name);
  if (n < 1 || n > data_.items) {
    runtime().fault("room " + className() + ": \"" + pickup.name + "\" is no item of the room");
    return;
  }
  if (flags_.get(room1TakenFlag(n))) {
    pickup.visible = false;
    return;
  }
  arm(pickup, &FirstRoomEngine::objectfun);
  // Two panels can be open at once (item 10's lies over another).
  for (const auto& [item, locks] : claims_)
    if (const FirstPanel* p = panelOf(item)) takeables.armed(pickup, findChild(p->panel));
  if (claims_.empty()) takeables.armed(pickup, nullptr);
}

void FirstRoomEngine::objectfun(PointerEvent& e) {
  Clip& pickup = *e.currentTarget;
  int n = room1PickUpItem(pickup.name);
  // A second press on a pick-up whose item is already taken takes nothing.
  if (n < 1 || n > data_.items || flags_.get(room1TakenFlag(n))) return;
  flags_.set(room1TakenFlag(n));
  pickup.visible = false;
  takeables.taken(pickup);
  for (const auto& steps : data_.pickUps) {
    if (steps.item != n) continue;
    freeLocks(steps.clearLocks);
    if (steps.hideBlocker) showStopCover(false);
  }
  strip.addstorage(n);
  strip.move_inv();
  runtime().cues().play(Sfx::PickUp);
}

void FirstRoomEngine::addItem(int item) {
  if (item < 1 || item > data_.items || flags_.get(room1TakenFlag(item))) return;
  flags_.set(room1TakenFlag(item));
  strip.addstorage(item);
  strip.move_inv();
}

void FirstRoomEngine::removeItem(int item) {
  if (!strip.holds(item)) return;
  if (dummyObject == item) dummyObject = 0;
  strip.remove(item);
}

void FirstRoomEngine::armTarget(Clip& target) { arm(target, &FirstRoomEngine::leaveObject); }

void FirstRoomEngine::armPiece(Clip& piece) {
  runtime().fault("room " + className() + ": \"" + piece.name + "\" is a piece of a stacked item, which the first room has none of");
}

// --- Selection and the close-up panels ---

const FirstPanel* FirstRoomEngine::panelOf(int item) const {
  for (const auto& p : data_.panels)
    if (p.item == item) return &p;
  return nullptr;
}

const FirstPanel* FirstRoomEngine::panelClosedBy(const std::string& close) const {
  for (const auto& p : data_.panels)
    if (p.close == close) return &p;
  return nullptr;
}

bool FirstRoomEngine::locked(int item) const {
  for (const auto& [panel, locks] : claims_)
    if (std::find(locks.begin(), locks.end(), item) != locks.end()) return true;
  return false;
}

bool FirstRoomEngine::panelOpen() const {
  const Clip* blocker = findChild("panelStop_mc");
  return blocker && blocker->visible;
}

void FirstRoomEngine::claim(const FirstPanel& p) {
  std::vector<int>& locks = claims_[p.item];
  locks.push_back(p.item);
  locks.insert(locks.end(), p.otherLocks.begin(), p.otherLocks.end());
}

// A panel's closing clears the lock flags it set. The panel of item 10 can lie over another
// open panel: the locks that the panel beneath still holds stay set while it is open.
void FirstRoomEngine::release(const FirstPanel& p) { claims_.erase(p.item); }

void FirstRoomEngine::freeLocks(const std::vector<int>& items) {
  for (auto& [panel, locks] : claims_)
    for (int n : items) locks.erase(std::remove(locks.begin(), locks.end(), n), locks.end());
}

void FirstRoomEngine::takeObject(PointerEvent& e) {
  int n = numberAfter(e.currentTarget->name, names::kIcon);
  if (!strip.holds(n)) return;
  fillnull();
  dummyObject = n;
  strip.highlight(n, glowVarh);
  const FirstPanel* p = panelOf(n);
  if (p && !locked(n)) openPanel(*p);
  else runtime().cues().play(Sfx::Select);
}

void FirstRoomEngine::openPanel(const FirstPanel& p) {
  if (RootApi* r = root()) r->ophide().visible = true;
  // The icon hides; its slot keeps the item and the glow, and the item stays selected.
  strip.icon(p.item).visible = false;
  Clip& panel = child(p.panel);
  slidePanelIn(panel, data_.slideSeconds);
  runtime().cues().play(Sfx::Slide);
  showStopCover(true);
  claim(p);
  runActs(p.onOpen, *this, p.item);
  takeables.opened(panel);
  Clip& close = panel.child(p.close);
  arm(close, &FirstRoomEngine::closePanel);
}

void FirstRoomEngine::closePanel(PointerEvent& e) {
  const FirstPanel* p = panelClosedBy(e.currentTarget->name);
  // A second press while the panel slides out does nothing.
  if (!p || !claims_.count(p->item)) return;
  e.currentTarget->off(Pointer::Down, this, &FirstRoomEngine::closePanel);
  Clip& panel = child(p->panel);
  if (RootApi* r = root()) r->ophide().visible = false;
  fillnull();
  release(*p);
  for (const auto& line : p->onClose)
    if (holds(line.when)) runActs(line.acts, *this, p->item);
  if (p->alsoOnClose) p->alsoOnClose(*this);
  const bool removing = !p->removedWhen.empty() && holds(p->removedWhen);
  if (removing) {
    if (!flags_.get(p->guard)) {
      flags_.set(p->guard);
      removeItem(p->item);
    }
  } else if ((p->keptHiddenWhen.empty() || !holds(p->keptHiddenWhen)) && strip.holds(p->item)) {
    strip.icon(p->item).visible = true;
  }
  slidePanelOut(panel, data_.slideSeconds, PanelSlide::Out::Left);
  runtime().cues().play(Sfx::Slide);
  takeables.closed(panel);
  if (claims_.empty()) showStopCover(false);
}

// --- Use on a target ---

bool FirstRoomEngine::fits(const FirstRule& r, int item, int target) const {
  if (r.item != item || r.target != target) return false;
  if (!r.scene.empty() && currentLabel() != r.scene) return false;
  if (r.panel == PanelState::Open && !panelOpen()) return false;
  if (r.panel == PanelState::Closed && panelOpen()) return false;
  if (!holds(r.when)) return false;
  if (!r.frameOf.empty()) {
    const Clip* prop = findChild(r.frameOf);
    if (!prop || prop->currentFrame() != r.frameIs) return false;
  }
  return true;
}

void FirstRoomEngine::leaveObject(PointerEvent& e) {
  int target = numberAfter(e.currentTarget->name, names::kTarget);
  if (dummyObject == 0) return;
  stageFixed = false;
  const int item = dummyObject;
  bool fired = false;
  for (const auto& r : data_.rules) {
    if (fits(r, item, target)) {
      fire(r);
      fired = true;
      break;
    }
  }
  // A wrong item, place or moment only drops the selection; the strip answers that the try was
  // taken and refused (Strip::refuse).
  if (!fired) strip.refuse(item, {e.stageX, e.stageY});
  fillnull();
  dummyObject = 0;
}

void FirstRoomEngine::fire(const FirstRule& r) {
  stageFixed = true;
  runActs(r.effects, *this);
  removeItem(r.item);
  if (r.ad == Ad::Yes)
    if (RootApi* root = this->root()) root->interAdFun();
}

}  // namespace tw
