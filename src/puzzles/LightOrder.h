// The lit order: buttons s1 ... sN to be pressed in their order 1 to N. A button pressed in its
// turn lights up (the strip's glow) and stays lit; any other press puts every light out and the
// order starts again from button 1. The guard flags are tested at the first and at the last
// button only: while one is false, button 1 never lights and button N breaks the order.
//
// When the last button lights, the puzzle is solved at once: an item it consumes leaves the
// strip, the buttons go dead, the room's result follows and the interstitial is asked for.
#pragma once

#include <string>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

struct LightOrderSpec {
  int buttons = 9;
  std::vector<std::string> gates;  // room flags tested at the first and the last button
  int consumes = 0;                // an item that leaves the strip when solved; 0: none
  PuzzleResult result;             // at once
};

class LightOrder : public Clip {
 public:
  static constexpr int kArmingDelay = 300;

  explicit LightOrder(LightOrderSpec spec = {});
  static ClassDecl declFor(const LightOrderSpec& spec);

  int cnt = 0;  // how many buttons are lit
  bool armed = false;
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  Clip& button(int k) { return child("s" + std::to_string(k)); }

 private:
  void press(PointerEvent& e);
  LightOrderSpec spec_;
};

}  // namespace tw
