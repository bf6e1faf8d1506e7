// puzzlemovedog, the timing puzzle: a1 is an animation that loops by itself (138 frames or more)
// and holds in its child t the five marks c1 ... c5; s1 shows the stage, 1 to 5. A press on
// button while a1 runs through the window of the current stage lights that stage's mark and moves
// on a stage; a press outside the window does nothing and costs nothing. The windows do not
// overlap, so one press advances one stage at most. The fifth window solves it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

class puzzlemovedog : public Clip {
 public:
  struct Window {
    int from, to;  // frames of a1, both included
    int mark;      // c<mark> lights up
  };
  static constexpr std::array<Window, 5> kWindows{{{14, 33, 1}, {122, 138, 5}, {96, 110, 4}, {41, 58, 2}, {69, 83, 3}}};
  static constexpr int kLastFrame = 138;
  static constexpr int kArmingDelay = 300;
  static constexpr std::uint32_t kMarkGlow = 13434828;  // pale green
  static ClassDecl decl();

  bool armed = false;
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  int stage() { return child("s1").currentFrame(); }
  Clip& mark(int n);

 private:
  void press(PointerEvent& e);
};

}  // namespace tw
