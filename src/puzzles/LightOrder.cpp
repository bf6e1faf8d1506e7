/*
 * Accepts the buttons in number order, with cnt as the only memory of progress: button k is right
 * when k is cnt + 1. init arms the buttons after a short delay, each press either advances cnt or
 * clears it together with the glows, and the last right press disarms the buttons and applies the
 * result to the room.
 */
#include "puzzles/LightOrder.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/RoomApi.h"

namespace tw {

namespace {
const Glow kLitGlow{0xFFFFFF, 7, 7, 1};  // the strip's own highlight
}

LightOrder::LightOrder(LightOrderSpec spec) : spec_(std::move(spec)) {}

ClassDecl LightOrder::declFor(const LightOrderSpec& spec) { return ClassDecl{{}, {{"1", numberedNames("s", spec.buttons)}}, 1}; }

void LightOrder::init() {
  for (int k = 1; k <= spec_.buttons; ++k) button(k).stop();
  delay(kArmingDelay, [this] {
    for (int k = 1; k <= spec_.buttons; ++k) arm(button(k), this, &LightOrder::press);
    armed = true;
  });
}

void LightOrder::press(PointerEvent& e) {
  const int k = instanceIndex(e.currentTarget->name);
  if (k < 1 || k > spec_.buttons) return;
  const bool guarded = k == 1 || k == spec_.buttons;
  // With cnt at 3 only button 4 goes on. Button 1 pressed then clears the lights without lighting
  // itself, so it takes a second press to begin again.
  if (k == cnt + 1 && (!guarded || gatesOpen(*this, spec_.gates))) {
    cnt = k;
    button(k).setGlow(kLitGlow);
  } else {
    cnt = 0;
    for (int j = 1; j <= spec_.buttons; ++j) button(j).clearGlow();
    return;
  }
  if (cnt < spec_.buttons) return;
  solved = true;
  armed = false;
  RoomApi* room = runningRoom(*this);
  if (!room) return;
  if (spec_.consumes > 0) room->removeItem(spec_.consumes);
  for (int j = 1; j <= spec_.buttons; ++j) disarm(button(j), this, &LightOrder::press);
  // The result may take the puzzle off the stage (its holder moves on): the room asks for the ad.
  Clip& roomClip = room->roomClip();
  applyResult(*room, spec_.result);
  askForAd(roomClip);
}

void LightOrder::describeFields(nlohmann::json& fields) const {
  fields["cnt"] = cnt;
  fields["armed"] = armed;
  fields["solved"] = solved;
}

}  // namespace tw
