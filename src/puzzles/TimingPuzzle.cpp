#include "puzzles/TimingPuzzle.h"

#include <nlohmann/json.hpp>

#include "platform/Runtime.h"

namespace tw {

ClassDecl puzzlemovedog::decl() { return ClassDecl{{}, {{"1", {"a1", "s1", "button"}}}, 1}; }

void puzzlemovedog::init() {
  // The stage indicator is a plain timeline of five frames: it must hold stage 1 until a hit.
  child("s1").stop();
  // The marks sit two levels down, where the start-up check of this class cannot see; looking
  // them up now reports a layout without them as soon as the puzzle appears.
  for (int n = 1; n <= 5; ++n) mark(n);
  if (child("a1").totalFrames() < kLastFrame)
    runtime().fault("clip " + name + " (puzzlemovedog): a1 has " + std::to_string(child("a1").totalFrames()) +
                    " frames, the windows reach frame " + std::to_string(kLastFrame));
  delay(kArmingDelay, [this] {
    arm(child("button"), this, &puzzlemovedog::press);
    armed = true;
  });
}

Clip& puzzlemovedog::mark(int n) {
  Clip& a1 = child("a1");
  Clip* t = a1.findChild("t");
  if (!t) return a1.child("t");  // the fault names a1; what comes back stands in for the mark
  return t->child("c" + std::to_string(n));
}

void puzzlemovedog::press(PointerEvent&) {
  const int s = stage();
  if (s < 1 || s > static_cast<int>(kWindows.size())) return;
  const Window& w = kWindows[static_cast<std::size_t>(s - 1)];
  const int f = child("a1").currentFrame();
  if (f < w.from || f > w.to) return;
  mark(w.mark).setGlow(Glow{kMarkGlow, 7, 7, 1});
  if (s < static_cast<int>(kWindows.size())) {
    child("s1").gotoAndStop(s + 1);
    return;
  }
  solved = true;
  armed = false;
  disarm(child("button"), this, &puzzlemovedog::press);
  applyResultNow(*this, PuzzleResult{"openanimals", 0, "", {"catpuz"}, 3});
  askForAd(*this);
}

void puzzlemovedog::describeFields(nlohmann::json& fields) const {
  const Clip* s1 = findChild("s1");
  fields["stage"] = s1 ? s1->currentFrame() : 0;
  fields["armed"] = armed;
  fields["solved"] = solved;
}

}  // namespace tw
