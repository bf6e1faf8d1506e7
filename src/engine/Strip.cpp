/*
 * Keeps the items a player holds in numbered slots and shows them page by page. refid leads from
 * item to slot, free and objId from slot to item, and adding, removing and compacting update both
 * sides, so that the occupied slots form one run from slot 1. recordHomes comes first, because
 * layout places the slots from the positions it saves. Paging moves the slots, and each icon is
 * then copied onto its slot. Changes of page and removals end in refreshControls, which sets the
 * page controls from the slots.
 */
#include "engine/Strip.h"

#include "engine/RoomNames.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"

#include <nlohmann/json.hpp>

namespace tw {

// The arrays have one entry more than there are items, so an item number is its own index and 0
// can mean none. Only the reference to room is kept here: RoomEngine passes itself while still
// under construction, so its children must not be looked up yet.
Strip::Strip(Clip& room, Names names, int items)
    : id(static_cast<std::size_t>(items) + 1, 0), refid(static_cast<std::size_t>(items) + 1, 0), room_(room),
      names_(std::move(names)), items_(items) {}

Clip& Strip::strip() { return room_.child(names_.strip); }
const Clip* Strip::findStrip() const { return room_.findChild(names_.strip); }
Clip& Strip::icon(int item) { return strip().child(numbered(names::kIcon, item)); }
Clip& Strip::slot(int k) { return strip().child(names_.slot + std::to_string(k)); }

const Clip* Strip::findIcon(int item) const {
  const Clip* s = findStrip();
  return s ? s->findChild(numbered(names::kIcon, item)) : nullptr;
}

// Takes the slots' present positions as their homes, so it must run before any paging; later it
// would record parked or shifted places. It also marks each slot empty.
void Strip::recordHomes() {
  for (int k = 1; k <= kSlots; ++k) {
    Clip& s = slot(k);
    xpos[k] = s.x;
    ypos[k] = s.y;
    free[k] = 0;
    objId[k] = 0;
    // The fields live here; a script reads them on the clips, as a player sees them.
    s.setFieldSource([this, k](nlohmann::json& f) {
      f["free"] = free[k];
      f["objId"] = objId[k];
    });
  }
  for (int n = 1; n <= items_; ++n) {
    icon(n).setFieldSource([this, n](nlohmann::json& f) {
      f["id"] = id[n];
      f["refid"] = refid[n];
    });
  }
  scount1 = 0;
  refreshControls(false);
}

// Claims the slot as well as finding it. Until the caller fills objId the slot counts as occupied
// without an item, which invariantProblem reports, so placing must follow at once. Returns 0 when
// the strip is full.
int Strip::getfreespace() {
  for (int k = 1; k <= kSlots; ++k) {
    if (free[k] == 0) {
      free[k] = 1;
      return k;
    }
  }
  return 0;
}

// An unknown number, an item already held and a full strip are ignored; without the holds test an
// item could occupy two slots.
void Strip::addstorage(int item) {
  if (item < 1 || item > items_ || holds(item)) return;
  int k = getfreespace();
  if (k == 0) return;
  refid[item] = k;
  placeobj(item);
  // An item that lands on a page out of view is noted, so that the next refreshControls can beckon
  // towards it.
  if (pageOf(k) != scount1) unseen_.push_back(item);
}

// Reads the slot from refid, so refid must be set before the call.
void Strip::placeobj(int item) {
  int k = refid[item];
  id[item] = item;
  objId[k] = item;
  moveIcon(item, k);
}

void Strip::moveIcon(int item, int k) {
  Clip& s = slot(k);
  Clip& i = icon(item);
  i.x = s.x;
  i.y = s.y;
}

void Strip::move_inv() {
  // One pass moves at most one item down one slot. Every removal compacts at once, so there is
  // never more than one gap, and 30 passes always suffice.
  for (int pass = 0; pass < kSlots; ++pass) {
    int e = 0;
    for (int k = 1; k <= kSlots && !e; ++k)
      if (free[k] == 0) e = k;
    // The test for the last slot comes before free[e + 1] is read, which would otherwise name a
    // slot past the end.
    if (e == 0 || e == kSlots || free[e + 1] == 0) continue;
    // With items 4, 7 and 9 in slots 1 to 3 and item 4 removed, the first pass moves 7 to slot 1,
    // the second moves 9 to slot 2, and the later ones find slot 3 empty with nothing after it.
    int m = objId[e + 1];
    free[e] = 1;
    objId[e] = m;
    refid[m] = e;
    moveIcon(m, e);
    // A lit slot is the highlight of the item in it: the glow moves down with the item.
    slot(e).glow = slot(e + 1).glow;
    slot(e + 1).clearGlow();
    free[e + 1] = 0;
    objId[e + 1] = 0;
  }
  refreshControls(false);
}

void Strip::remove(int item) {
  if (!holds(item)) return;
  icon(item).visible = false;
  icon(item).clearGlow();
  // The slot number is read before refid is cleared, and the slot is emptied before move_inv,
  // which finds the gap by its free value of 0.
  int k = refid[item];
  slot(k).clearGlow();
  free[k] = 0;
  objId[k] = 0;
  refid[item] = 0;
  move_inv();
}

// Both directions must agree: the item names a slot and that slot names the item. The range test
// comes first because item indexes refid.
bool Strip::holds(int item) const {
  if (item < 1 || item > items_) return false;
  int k = refid[item];
  return k >= 1 && k <= kSlots && free[k] == 1 && objId[k] == item;
}

int Strip::count() const {
  int m = 0;
  for (int k = 1; k <= kSlots; ++k) m += free[k] == 1 ? 1 : 0;
  return m;
}

void Strip::badgeInspectable(const std::vector<int>& items) {
  Runtime& rt = room_.runtime();
  if (!rt.library().find(kLookBadge)) return;  // a test's small library has none
  for (int n : items) {
    if (n < 1 || n > items_ || badged(n)) continue;
    auto badge = rt.create(kLookBadge);
    if (!badge) continue;
    badge->name = kLookBadgeName;
    // Without mouse input the badge cannot become the target of a tap meant for the icon beneath
    // it. As the icon's child it moves and hides with it.
    badge->mouseEnabled = false;
    badge->mouseChildren = false;
    badge->x = kLookBadgeX;
    badge->y = kLookBadgeY;
    icon(n).addChild(badge);
  }
}

bool Strip::badged(int item) const {
  const Clip* i = findIcon(item);
  return i && i->findChild(kLookBadgeName);
}

void Strip::fillnull() {
  // Icon n need not lie on slot n; one loop serves both because items without duplicates never
  // fill a slot beyond items_.
  for (int n = 1; n <= items_ && n <= kSlots; ++n) {
    icon(n).clearGlow();
    slot(n).clearGlow();
  }
}

void Strip::highlight(int item, const Glow& glow) {
  if (!holds(item)) return;
  icon(item).setGlow(glow);
  slot(refid[item]).setGlow(glow);
}

void Strip::refuse(int item, Point at) {
  if (!holds(item)) return;
  room_.runtime().cues().refuseAt(icon(item), at, &slot(refid[item]));
}

void Strip::layout() {
  // Page p: slots 1 ... 5p wait at the park position; slot K above stands at the home of K - 5p.
  int shift = kPerPage * scount1;
  for (int k = 1; k <= kSlots; ++k) {
    Clip& s = slot(k);
    if (k <= shift) {
      s.x = kParkX;
      s.y = kParkY;
    } else {
      s.x = xpos[k - shift];
      s.y = ypos[k - shift];
    }
    // Done after the slot has moved, since moveIcon copies the slot's current position. On page 2
    // the shift is 10: slot 11 and its icon stand at the home of slot 1, while slots 1 to 10 are
    // parked with theirs.
    if (free[k] == 1) moveIcon(objId[k], k);
  }
}

// Occupied slots have no gaps, so the first slot of the next page alone tells whether that page
// holds anything. The bounds on page are tested before the slot is read.
bool Strip::morePagesAfter(int page) const { return page >= 0 && page < kForwardPages && free[firstSlotOf(page + 1)] == 1; }

void Strip::checkout() {
  bool* flags[kForwardPages] = {&inVar1, &inVar2, &inVar3};
  for (int p = 0; p < kForwardPages; ++p) *flags[p] = morePagesAfter(p);
}

bool Strip::forwardEnabled() const {
  // What checkout last saw of the page after this one.
  const bool flags[kForwardPages] = {inVar1, inVar2, inVar3};
  return scount1 >= 0 && scount1 < kForwardPages && flags[scount1];
}

void Strip::movenext_inv() {
  checkout();
  // The step is bounded by the last page alone; whether a further page holds items shows only in
  // the cover that refreshControls sets.
  if (scount1 < kLastPage) {
    ++scount1;
    layout();
  }
  refreshControls(true);
}

void Strip::moveprev_inv() {
  checkout();
  if (scount1 > 0) {
    --scount1;
    layout();
  }
  refreshControls(false);
}

// The cover is visible exactly while the control is disabled, a pairing invariantProblem relies on
// when it tests next_hit and prev_hit.
void Strip::setControl(const char* control, const char* cover, bool enabled, double disabledAlpha) {
  room_.child(control).alpha = enabled ? kEnabled : disabledAlpha;
  room_.child(cover).visible = !enabled;
}

void Strip::refreshControls(bool afterForwardStep) {
  checkout();
  bool fwd = forwardEnabled();
  // Affects only the look of a disabled forward control, and only right after a forward step; the
  // next refresh of another kind returns it to the usual dimming.
  const bool paleLanding = afterForwardStep && scount1 >= kFirstPaleLanding && scount1 <= kForwardPages;
  const double dim = paleLanding ? kDisabledAfterStep : kDisabled;
  setControl("next_inv", "next_hit", fwd, dim);
  setControl("prev_inv", "prev_hit", scount1 > 0, kDisabled);
  beckonUnseen();
}

void Strip::beckonUnseen() {
  // An item stops counting as unseen once it has left the strip or its page is on view. holds is
  // tested first, so pageOf gets a real slot.
  std::erase_if(unseen_, [this](int n) { return !holds(n) || pageOf(refid[n]) == scount1; });
  bool ahead = false, behind = false;
  for (int n : unseen_) {
    ahead = ahead || pageOf(refid[n]) > scount1;
    behind = behind || pageOf(refid[n]) < scount1;
  }
  Cues& cues = room_.runtime().cues();
  cues.beckon(room_.child("next_inv"), ahead);
  cues.beckon(room_.child("prev_inv"), behind);
}

nlohmann::json Strip::toJson() const {
  nlohmann::json slots = nlohmann::json::array();
  for (int k = 1; k <= kSlots; ++k) slots.push_back({{"slot", k}, {"free", free[k]}, {"objId", objId[k]}});
  return {{"page", scount1}, {"slots", slots}};
}

std::string Strip::invariantProblem() const {
  int m = count();
  for (int k = 1; k <= kSlots; ++k) {
    bool occupied = free[k] == 1;
    // With slots 1, 2 and 4 occupied, m is 3, and slot 3 is reported because it lies within the
    // run but is empty.
    if (occupied != (k <= m)) return "slot " + std::to_string(k) + " breaks the run of occupied slots 1 to " + std::to_string(m);
    if (occupied != (objId[k] != 0)) return "slot " + std::to_string(k) + " has free " + std::to_string(free[k]) + " and objId " + std::to_string(objId[k]);
    if (occupied && (objId[k] < 1 || objId[k] > items_)) return "slot " + std::to_string(k) + " holds no item of the room";
  }
  for (int k = 1; k <= m; ++k)
    for (int j = k + 1; j <= m; ++j)
      if (objId[k] == objId[j]) return "item " + std::to_string(objId[k]) + " is in slots " + std::to_string(k) + " and " + std::to_string(j);
  const Clip* s = findStrip();
  for (int k = 1; k <= m; ++k) {
    int item = objId[k];
    if (refid[item] != k) return "item " + std::to_string(item) + " in slot " + std::to_string(k) + " has refid " + std::to_string(refid[item]);
    const Clip* ic = s ? s->findChild(numbered(names::kIcon, item)) : nullptr;
    const Clip* sl = s ? s->findChild(names_.slot + std::to_string(k)) : nullptr;
    if (!ic || !sl) return "the strip lacks the icon or the slot of item " + std::to_string(item);
    // Exact comparison works because moveIcon copies the coordinates without calculating.
    if (ic->x != sl->x || ic->y != sl->y) return "icon of item " + std::to_string(item) + " is not on slot " + std::to_string(k);
  }
  for (int n = 1; n <= items_; ++n)
    if (refid[n] != 0 && !holds(n)) return "item " + std::to_string(n) + " names slot " + std::to_string(refid[n]) + " that does not hold it";
  // Worked out afresh from the slots rather than from the inVar flags, so a cover left over from
  // an outdated checkout is noticed.
  const bool fwd = morePagesAfter(scount1);
  const Clip* nextHit = room_.findChild("next_hit");
  const Clip* prevHit = room_.findChild("prev_hit");
  if (nextHit && nextHit->visible == fwd) return "page-forward control is " + std::string(fwd ? "covered" : "open") + " on page " + std::to_string(scount1);
  if (prevHit && prevHit->visible == (scount1 > 0)) return "page-back control is wrong on page " + std::to_string(scount1);
  return {};
}

}  // namespace tw
