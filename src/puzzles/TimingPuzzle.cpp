#include "puzzles/TimingPuzzle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Cues.h"
#include "platform/Runtime.h"

namespace tw {

TimingPuzzle::TimingPuzzle(TimingPuzzleSpec spec) : spec_(std::move(spec)) {}

ClassDecl TimingPuzzle::declFor(const TimingPuzzleSpec& spec) {
  return ClassDecl{{}, {{"1", {spec.animation, spec.stageClip, spec.button}}}, 1};
}

int TimingPuzzle::lastFrame() const {
  int last = 1;
  for (const auto& w : spec_.windows) last = std::max(last, w.to);
  return last;
}

void TimingPuzzle::init() {
  // The stage indicator is a plain timeline, one frame a stage: it must hold stage 1 until a hit.
  child(spec_.stageClip).stop();
  // The marks sit two levels down, where the start-up check of this class cannot see; looking
  // them up now reports a layout without them as soon as the puzzle appears.
  for (const auto& w : spec_.windows) mark(w.mark);
  Clip& animation = child(spec_.animation);
  if (animation.totalFrames() < lastFrame())
    runtime().fault("clip " + name + " (" + className() + "): " + spec_.animation + " has " + std::to_string(animation.totalFrames()) +
                    " frames, the windows reach frame " + std::to_string(lastFrame()));
  delay(spec_.armingDelay, [this] {
    arm(child(spec_.button), this, &TimingPuzzle::press);
    armed = true;
  });
}

Clip& TimingPuzzle::mark(int n) {
  return at(spec_.animation + "." + spec_.marksHolder + "." + spec_.markPrefix + std::to_string(n));
}

void TimingPuzzle::press(PointerEvent&) {
  const int s = stage();
  const int stages = static_cast<int>(spec_.windows.size());
  if (s < 1 || s > stages) return;
  const TimingWindow& w = spec_.windows[static_cast<std::size_t>(s - 1)];
  const int f = child(spec_.animation).currentFrame();
  // Outside the window the press costs nothing; the button says it was too early or too late.
  if (f < w.from || f > w.to) {
    runtime().cues().refuse(child(spec_.button));
    return;
  }
  mark(w.mark).setGlow(spec_.markGlow);
  runtime().cues().play(Sfx::Select);
  if (s < stages) {
    child(spec_.stageClip).gotoAndStop(s + 1);
    return;
  }
  solved = true;
  armed = false;
  disarm(child(spec_.button), this, &TimingPuzzle::press);
  runtime().cues().play(Sfx::Solved);
  applyResultNow(*this, spec_.result);
  askForAd(*this);
}

void TimingPuzzle::describeFields(nlohmann::json& fields) const {
  const Clip* s = findChild(spec_.stageClip);
  fields["stage"] = s ? s->currentFrame() : 0;
  fields["armed"] = armed;
  fields["solved"] = solved;
}

}  // namespace tw
