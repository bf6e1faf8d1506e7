/*
 * Matches presses one at a time against a fixed sequence; cnt is both the progress and the index
 * of the next expected button. The buttons take presses only after the arming delay, and the press
 * that completes the sequence with the gates open disarms them before the result is scheduled.
 */
#include "puzzles/TapSequence.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/RoomApi.h"

namespace tw {

namespace {
const Glow kPressedGlow{0xFFFFFF, 7, 7, 1};  // the strip's own highlight
}

TapSequence::TapSequence(TapSequenceSpec spec) : spec_(std::move(spec)) {}

ClassDecl TapSequence::declFor(const TapSequenceSpec& spec) {
  std::vector<std::string> names{spec.holder};
  for (const auto& n : numberedNames(spec.holder + ".s", spec.buttons)) names.push_back(n);
  return ClassDecl{{}, {{"1", names}}, 1};
}

Clip& TapSequence::button(int k) { return child(spec_.holder).child("s" + std::to_string(k)); }

void TapSequence::init() {
  for (int k = 1; k <= spec_.buttons; ++k) button(k).stop();
  delay(kArmingDelay, [this] {
    for (int k = 1; k <= spec_.buttons; ++k) arm(button(k), this, &TapSequence::press);
    armed = true;
  });
}

void TapSequence::putOut() {
  for (int k = 1; k <= spec_.buttons; ++k) button(k).clearGlow();
}

void TapSequence::press(PointerEvent& e) {
  const int k = instanceIndex(e.currentTarget->name);
  if (k < 1 || k > spec_.buttons) return;
  button(k).gotoAndStop(2);
  const auto at = static_cast<std::size_t>(cnt);
  // With the sequence 1, 1, 2 and cnt at 2, button 2 makes cnt 3, while button 1 puts it back to
  // 0. The bound keeps a press after a full entry from reading past the end.
  if (at < spec_.sequence.size() && spec_.sequence[at] == k) {
    ++cnt;
    button(k).setGlow(kPressedGlow);
  } else {
    cnt = 0;
    putOut();
  }
  // Every press lights for a moment only, whatever came of it.
  delay(kLightMs, [this] {
    for (int j = 1; j <= spec_.buttons; ++j) button(j).gotoAndStop(1);
    putOut();
  });
  if (static_cast<std::size_t>(cnt) != spec_.sequence.size() || !gatesOpen(*this, spec_.gates)) return;
  solved = true;
  armed = false;
  for (int j = 1; j <= spec_.buttons; ++j) disarm(button(j), this, &TapSequence::press);
  RoomApi* room = runningRoom(*this);
  if (!room) return;
  // On the room's clock: the result lands even if the panel is closed inside the delay.
  room->roomClip().delay(kResultDelay, [room, result = spec_.result] {
    // Uses the captured copy of the result, because spec_ belongs to the puzzle, which may be gone
    // by now.
    applyResult(*room, result);
    askForAd(room->roomClip());
  });
}

void TapSequence::describeFields(nlohmann::json& fields) const {
  fields["cnt"] = cnt;
  fields["armed"] = armed;
  fields["solved"] = solved;
  fields["sequence"] = spec_.sequence;
}

}  // namespace tw
