// Stop the rings: rings s1 ... sR loop through their frames on their own, each started at its
// own moment after the puzzle appears, and one button g1 stops them. A press tests the rings in
// their order 1 to R, each against the frames of its window: a ring inside its window, with the
// ring it waits for already stopped and the guard flags true, stops on its resting frame. So the
// rings must be stopped in the order their waits make (room 5: ring 3, then 2, then 1), one
// press each; a press that stops one ring cannot stop the next in the same test, as that one is
// tested first. The puzzle is solved at once when every ring has stopped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

struct RingSpec {
  int startMs = 0;                          // after the puzzle appears, the ring plays from frame 2
  std::vector<std::array<int, 2>> windows;  // frame spans, both ends included
  int restFrame = 1;                        // where it stops
  int waitsFor = 0;                         // the ring that must be stopped first; 0: none
};

struct StopRingsSpec {
  std::vector<RingSpec> rings;  // s1 ... in order
  std::vector<std::string> gates;
  PuzzleResult result;  // at once, with the interstitial
};

class StopRings : public Clip {
 public:
  static constexpr int kButtonMs = 300;

  explicit StopRings(StopRingsSpec spec = {});
  static ClassDecl declFor(const StopRingsSpec& spec);

  std::vector<bool> stopped;  // count1 ... countR, indexed from 0
  bool armed = false;
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  Clip& ring(int k) { return child("s" + std::to_string(k)); }
  // Whether ring k (from 1) is inside one of its windows now.
  bool inWindow(int k);
  const StopRingsSpec& spec() const { return spec_; }

 private:
  void press(PointerEvent& e);
  StopRingsSpec spec_;
};

}  // namespace tw
