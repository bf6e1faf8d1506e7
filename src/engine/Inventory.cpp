// Taking items, selecting them and paging the strip: the room's side of the inventory.
#include "engine/RoomEngine.h"
#include "platform/Cues.h"

namespace tw {

void RoomEngine::addfun(PointerEvent& e) {
  Clip& pickup = *e.currentTarget;
  pickup.visible = false;
  addItem(numberAfter(pickup.name, 6));
}

void RoomEngine::addItem(int item) {
  if (item < 1 || item > data_.items) return;
  // A stacked item's later pieces find it in the strip already: it holds one slot only.
  if (strip.holds(item)) {
    strip.move_inv();
    return;
  }
  const std::string taken = "n" + std::to_string(item);
  // An item is taken once: a second press on a stale pick-up takes nothing.
  if (flags_.get(taken) && item != data_.stackedItem) return;
  flags_.set(taken);
  strip.addstorage(item);
  strip.move_inv();
  runtime().cues().play(Sfx::PickUp);
}

void RoomEngine::removeItem(int item) {
  if (!strip.holds(item)) return;
  // What has left the strip cannot stay in hand.
  if (dummy == item) dummy = 0;
  strip.remove(item);
}

void RoomEngine::selectfn(PointerEvent& e) {
  int item = numberAfter(e.currentTarget->name, 3);
  if (!strip.holds(item)) return;
  if (dummy != 0) {
    fillnull();
    dummy = 0;
  }
  fillnull();
  strip.highlight(item, glowVarh);
  dummy = item;
  const Panel* panel = panelOfItem(item);
  if (panel && !panelvar1) openPanelOf(*panel);
  else runtime().cues().play(Sfx::Select);
}

void RoomEngine::movenext_inv(PointerEvent&) { strip.movenext_inv(); }
void RoomEngine::moveprev_inv(PointerEvent&) { strip.moveprev_inv(); }

void RoomEngine::armPickUp(Clip& pickup) {
  arm(pickup, &RoomEngine::addfun);
  int item = numberAfter(pickup.name, 6);
  if (item >= 1 && item <= data_.items && flags_.get("n" + std::to_string(item))) pickup.visible = false;
}

void RoomEngine::armTarget(Clip& target) { arm(target, &RoomEngine::hitfunction); }

void RoomEngine::armPiece(Clip& piece) {
  arm(piece, &RoomEngine::addfun1);
  if (flags_.get("k" + std::to_string(numberAfter(piece.name, 6)))) piece.visible = false;
}

void RoomEngine::addfun1(PointerEvent& e) {
  Clip& piece = *e.currentTarget;
  piece.visible = false;
  flags_.set("k" + std::to_string(numberAfter(piece.name, 6)));
  addItem(data_.stackedItem);
}

}  // namespace tw
