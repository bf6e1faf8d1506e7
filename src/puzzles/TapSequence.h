// The tap sequence: buttons s1 ... sB in a holder, pressed in a fixed sequence in which buttons
// may repeat (1, 1, 2, 2, 2, 3). Every press shows the button pressed for a moment; a press that
// continues the sequence also glows, a press that breaks it puts every glow out and starts over
// from nothing (the breaking press does not begin a new run, even on the first button). Each
// press schedules its own reset of all the buttons 300 ms later, so quick presses overlap and a
// reset also puts out the glow of a later correct press: the progress shows only as short lights.
//
// The guard flags are tested only when the sequence is complete; a complete sequence under a
// closed guard does nothing, and the next press finds nothing to continue and starts over.
#pragma once

#include <string>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

struct TapSequenceSpec {
  int buttons = 3;                 // s1 ... s<buttons>, frame 1 up, frame 2 pressed
  std::string holder = "puz";      // the child that holds them
  std::vector<int> sequence;       // button numbers, in order
  std::vector<std::string> gates;  // room flags that must all be true at the end
  PuzzleResult result;             // 200 ms after the sequence is complete, with the interstitial
};

class TapSequence : public Clip {
 public:
  static constexpr int kArmingDelay = 300;
  static constexpr int kLightMs = 300;
  static constexpr int kResultDelay = 200;

  explicit TapSequence(TapSequenceSpec spec = {});
  static ClassDecl declFor(const TapSequenceSpec& spec);

  int cnt = 0;  // how much of the sequence is entered
  bool armed = false;
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  Clip& button(int k);

 private:
  void press(PointerEvent& e);
  void putOut();
  TapSequenceSpec spec_;
};

}  // namespace tw
