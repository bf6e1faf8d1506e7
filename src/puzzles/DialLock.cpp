/*
 * Runs the lock from its appearance to its result: init stops the dials, then arms the hit areas
 * at once or after a delay, unless closed arming gates leave them unarmed. Each press turns one
 * dial, and the frames the dials show are themselves the entered code, compared with all on every
 * turn. The press that opens the lock disarms the hit areas before it schedules the result, so a
 * later press cannot schedule it again.
 */
#include "puzzles/DialLock.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Cues.h"
#include "platform/Runtime.h"

namespace tw {

// all is declared before spec_, so it copies the targets before the spec is moved from.
DialLock::DialLock(DialLockSpec spec) : all(spec.all), spec_(std::move(spec)) {
  // The unused entry 0 must exist, or dialCount() would be -1 for an empty spec.
  if (all.empty()) all.push_back(0);
}

ClassDecl DialLock::declFor(const DialLockSpec& spec) {
  const int d = static_cast<int>(spec.all.size()) - 1;
  std::vector<std::string> names;
  auto add = [&](const ControlLayer& l) {
    // A layer inside a holder is declared by the holder's name alone, not by its children.
    if (!l.holder.empty()) names.push_back(l.holder);
    else
      for (const auto& n : numberedNames(l.prefix, d)) names.push_back(n);
  };
  add(spec.dials);
  if (spec.hits.holder != spec.dials.holder || spec.hits.prefix != spec.dials.prefix) add(spec.hits);
  return ClassDecl{{}, {{"1", names}}, 1};
}

Clip& DialLock::dial(int k) { return layer(spec_.dials).child(spec_.dials.prefix + std::to_string(k)); }
Clip& DialLock::hit(int k) { return layer(spec_.hits).child(spec_.hits.prefix + std::to_string(k)); }

void DialLock::init() {
  // A dial is a plain timeline of faces; left alone it would spin through them.
  for (int k = 1; k <= dialCount(); ++k) dial(k).stop();
  // The list is tested for being empty first because gatesOpen is false without a room, even for
  // no gates.
  if (!spec_.armGates.empty() && !gatesOpen(*this, spec_.armGates)) {
    // Dead for this showing: they look it.
    for (int k = 1; k <= dialCount(); ++k) runtime().cues().dim(dial(k), true);
    return;
  }
  // Presses in the first moments after the lock appears do nothing; the dials look busy (muted)
  // until they take presses, and a press meanwhile shakes its dial, so a quick finger sees it was
  // early.
  if (spec_.armingDelay <= 0) {
    armDials();
    return;
  }
  for (int k = 1; k <= dialCount(); ++k) {
    runtime().cues().mute(dial(k), true);
    hit(k).on(Pointer::Down, this, &DialLock::tooEarly);
  }
  delay(spec_.armingDelay, [this] { armDials(); });
}

void DialLock::tooEarly(PointerEvent& e) {
  const int k = instanceIndex(e.currentTarget->name);
  if (k >= 1 && k <= dialCount()) runtime().cues().refuse(dial(k));
}

void DialLock::armDials() {
  std::vector<Clip*> dials;
  for (int k = 1; k <= dialCount(); ++k) {
    // tooEarly goes before press is attached, so that one press cannot both shake a dial and turn
    // it.
    hit(k).off(Pointer::Down, this, &DialLock::tooEarly);
    runtime().cues().mute(dial(k), false);
    arm(hit(k), this, &DialLock::press);
    dials.push_back(&dial(k));
  }
  armed = true;
  dimUntilGatesOpen(*this, dials, spec_.gates);
}

void DialLock::press(PointerEvent& e) {
  const int k = instanceIndex(e.currentTarget->name);
  if (k < 1 || k > dialCount()) return;
  Clip& d = dial(k);
  // With 10 faces, frame 9 goes to 10 and frame 10 goes back to 1.
  d.gotoAndStop(d.currentFrame() >= spec_.faces ? 1 : d.currentFrame() + 1);
  runtime().cues().play(Sfx::Turn);
  turned_.resize(all.size(), false);
  turned_[static_cast<std::size_t>(k)] = true;
  const bool right = onTargets();
  if (!right || !gatesOpen(*this, spec_.gates)) {
    // With three dials turned in the order 1, 3, 2 to a wrong code, nothing is refused yet: dial 3
    // came before all were turned, and dial 2 is not the last. Turning dial 3 again to another
    // wrong code is refused.
    if (spec_.refuseWrongEntry && (right || (k == dialCount() && allTurned()))) runtime().cues().refuse(*this);
    return;
  }
  solved = true;
  armed = false;
  for (int j = 1; j <= dialCount(); ++j) disarm(hit(j), this, &DialLock::press);
  if (spec_.ad) askForAd(*this);
  runtime().cues().play(Sfx::Lock);
  runtime().cues().solved(*this, spec_.resultDelay);
  if (spec_.resultOnRoomClock) applyResultLater(*this, spec_.result, spec_.resultDelay);
  else delay(spec_.resultDelay, [this] { applyResultNow(*this, spec_.result); });
}

bool DialLock::allTurned() const {
  for (int k = 1; k <= dialCount(); ++k)
    if (static_cast<std::size_t>(k) >= turned_.size() || !turned_[static_cast<std::size_t>(k)]) return false;
  return true;
}

bool DialLock::onTargets() {
  for (int k = 1; k <= dialCount(); ++k)
    if (dial(k).currentFrame() != all[static_cast<std::size_t>(k)]) return false;
  return true;
}

void DialLock::describeFields(nlohmann::json& fields) const {
  fields["all"] = all;
  // A holder that is not found makes framesOf report 0 for each dial.
  const Clip* holder = spec_.dials.holder.empty() ? this : findChild(spec_.dials.holder);
  fields["faces"] = framesOf(holder, spec_.dials.prefix, dialCount());
  fields["armed"] = armed;
  fields["solved"] = solved;
}

}  // namespace tw
