// The timing puzzle: an animation that loops by itself and a button. Each stage has a window of
// the animation's frames; a press on the button while the animation runs through the current
// stage's window lights that stage's mark and moves on a stage, a press outside it does nothing and
// costs nothing. The windows do not overlap, so one press advances one stage at most; the last
// window solves it.
//
// Children: the animation (spec.animation) holding, in its child spec.marksHolder, the marks
// <markPrefix>1 ...; the stage indicator spec.stageClip, one frame a stage; spec.button.
//
// Use: a room writes its instance as a TimingPuzzleSpec and a class of its own (rooms/level2's
// puzzlemovedog is the example):
//     class puzzlemovedog : public TimingPuzzle { public: puzzlemovedog() : TimingPuzzle(spec()) {} };
//     classes.add<puzzlemovedog>("puzzlemovedog", TimingPuzzle::declFor(spec()));
#pragma once

#include <string>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

struct TimingWindow {
  int from, to;  // frames of the animation, both included
  int mark;      // <markPrefix><mark> lights up
};

struct TimingPuzzleSpec {
  std::vector<TimingWindow> windows;  // stage 1, 2, ... in order
  int armingDelay = 300;              // ms from creation to the button taking presses
  Glow markGlow;                      // how a lit mark glows
  std::string animation = "a1";
  std::string marksHolder = "t";
  std::string markPrefix = "c";
  std::string stageClip = "s1";
  std::string button = "button";
  PuzzleResult result;                // at once, with the interstitial
};

class TimingPuzzle : public Clip {
 public:
  explicit TimingPuzzle(TimingPuzzleSpec spec = {});  // the default: what a layout fault stands in with
  static ClassDecl declFor(const TimingPuzzleSpec& spec);

  bool armed = false;
  bool solved = false;

  void init() override;
  void describeFields(nlohmann::json& fields) const override;
  const TimingPuzzleSpec& spec() const { return spec_; }
  int stage() { return child(spec_.stageClip).currentFrame(); }
  Clip& mark(int n);
  int lastFrame() const;  // the furthest frame a window reaches: the animation must have it

 private:
  void press(PointerEvent& e);
  TimingPuzzleSpec spec_;
};

}  // namespace tw
