// Taking items, selecting them and paging the strip: the room's side of the inventory.
#include "engine/RoomEngine.h"
#include "platform/Cues.h"

#include "engine/RoomNames.h"

namespace tw {

void RoomEngine::addfun(PointerEvent& e) {
  Clip& pickup = *e.currentTarget;
  pickup.visible = false;
  takeables.taken(pickup);
  addItem(numberAfter(pickup.name, names::kPickUp));
}

void RoomEngine::addItem(int item) {
  if (item < 1 || item > data_.items) return;
  // A stacked item's later pieces find it in the strip already: it holds one slot only.
  if (strip.holds(item)) {
    strip.move_inv();
    return;
  }
  const std::string taken = takenFlag(item);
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
  int item = numberAfter(e.currentTarget->name, names::kIcon);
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
  int item = numberAfter(pickup.name, names::kPickUp);
  if (item >= 1 && item <= data_.items && flags_.get(takenFlag(item))) pickup.visible = false;
  takeables.armed(pickup, openPanelClip());
}

void RoomEngine::armTarget(Clip& target) { arm(target, &RoomEngine::hitfunction); }

void RoomEngine::armPiece(Clip& piece) {
  arm(piece, &RoomEngine::addfun1);
  if (flags_.get(pieceFlag(numberAfter(piece.name, names::kPiece)))) piece.visible = false;
  takeables.armed(piece, openPanelClip());
}

void RoomEngine::addfun1(PointerEvent& e) {
  Clip& piece = *e.currentTarget;
  piece.visible = false;
  takeables.taken(piece);
  flags_.set(pieceFlag(numberAfter(piece.name, names::kPiece)));
  addItem(data_.stackedItem);
}

}  // namespace tw
