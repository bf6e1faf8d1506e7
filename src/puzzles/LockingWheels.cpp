/*
 * Turns one wheel per press, then goes through the wheels in rising order and locks those whose
 * turn has come. The pass both reads and writes locked, so a wheel locked early in it already
 * counts for the next one. Locking the last wheel marks the puzzle solved and puts the result on
 * the room clip's delay; the prop is looked up only when that wait ends.
 */
#include "puzzles/LockingWheels.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/RoomApi.h"

namespace tw {

namespace {

// The long wait lets the player walk to a view where the prop is not drawn; its frame then comes
// from the scene scripts, which read the flag, on the next visit.
void applyWherePresent(RoomApi& room, PuzzleResult result) {
  // The path is taken out of this function's own copy, so applyResult skips its prop step. The
  // walk below can then end in null without harm when a child is missing.
  std::vector<std::string> path = std::move(result.prop);
  result.prop.clear();
  applyResult(room, result);
  Clip* prop = path.empty() ? nullptr : &room.roomClip();
  for (const auto& n : path)
    if (prop) prop = prop->findChild(n);
  if (prop) prop->gotoAndStop(result.propFrame);
}

}  // namespace

LockingWheels::LockingWheels(LockingWheelsSpec spec) : spec_(std::move(spec)) {
  // Entry 0 must exist before locked is sized: wheels() would otherwise be -1, a huge count once
  // cast to size_t.
  if (spec_.target.empty()) spec_.target.push_back(0);
  locked.assign(static_cast<std::size_t>(wheels()), false);
}

ClassDecl LockingWheels::declFor(const LockingWheelsSpec& spec) {
  const int w = static_cast<int>(spec.target.size()) - 1;
  std::vector<std::string> names = numberedNames("z", w);
  for (int k = 1; k <= w; ++k) names.push_back("puz" + std::to_string(k) + ".s" + std::to_string(k));
  return ClassDecl{{}, {{"1", names}}, 1};
}

void LockingWheels::init() {
  for (int k = 1; k <= wheels(); ++k) {
    child("puz" + std::to_string(k)).stop();
    face(k).stop();
  }
  delay(kArmingDelay, [this] {
    for (int k = 1; k <= wheels(); ++k) arm(child("z" + std::to_string(k)), this, &LockingWheels::press);
    armed = true;
  });
}

void LockingWheels::lock(int k) {
  locked[static_cast<std::size_t>(k - 1)] = true;
  child("puz" + std::to_string(k)).gotoAndStop(2);
  disarm(child("z" + std::to_string(k)), this, &LockingWheels::press);
}

void LockingWheels::press(PointerEvent& e) {
  const int k = instanceIndex(e.currentTarget->name);
  if (k < 1 || k > wheels()) return;
  Clip& f = face(k);
  f.gotoAndStop(f.currentFrame() >= spec_.faces ? 1 : f.currentFrame() + 1);
  // The gates are read once for the whole pass. A gate that opens later locks nothing by itself;
  // the wheels are tested again at the next press.
  const bool open = gatesOpen(*this, spec_.gates);
  for (int j = 1; j <= wheels(); ++j) {
    // locked counts from 0 and target from 1: wheel 3 is locked[2] and target[3].
    const auto at = static_cast<std::size_t>(j - 1);
    if (locked[at] || !open) continue;
    if (face(j).currentFrame() != spec_.target[static_cast<std::size_t>(j)]) continue;
    if (j > 1 && !locked[at - 1]) continue;
    lock(j);
    // The last wheel locks only after the one before it, so from here on every wheel is locked.
    if (j < wheels()) continue;
    solved = true;
    armed = false;
    RoomApi* room = runningRoom(*this);
    if (!room) return;
    // On the room's clock, so the result still lands if the player walks away meanwhile.
    room->roomClip().delay(spec_.resultDelay, [room, result = spec_.result] {
      applyWherePresent(*room, result);
      askForAd(room->roomClip());
    });
  }
}

void LockingWheels::describeFields(nlohmann::json& fields) const {
  fields["locked"] = locked;
  std::vector<int> faces;
  for (int k = 1; k <= wheels(); ++k) {
    const Clip* holder = findChild("puz" + std::to_string(k));
    const Clip* s = holder ? holder->findChild("s" + std::to_string(k)) : nullptr;
    // A missing holder or face is reported as 0.
    faces.push_back(s ? s->currentFrame() : 0);
  }
  fields["faces"] = faces;
  fields["armed"] = armed;
  fields["solved"] = solved;
}

}  // namespace tw
