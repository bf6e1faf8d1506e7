#include "puzzles/StopRings.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/RoomApi.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"

namespace tw {

StopRings::StopRings(StopRingsSpec spec) : stopped(spec.rings.size(), false), spec_(std::move(spec)) {}

ClassDecl StopRings::declFor(const StopRingsSpec& spec) {
  std::vector<std::string> names = numberedNames("s", static_cast<int>(spec.rings.size()));
  names.push_back("g1");
  return ClassDecl{{}, {{"1", names}}, 1};
}

void StopRings::init() {
  const int n = static_cast<int>(spec_.rings.size());
  for (int k = 1; k <= n; ++k) {
    ring(k).stop();
    // A ring shorter than its window would never pass through it: the puzzle could not be solved.
    for (const auto& w : spec_.rings[static_cast<std::size_t>(k - 1)].windows)
      if (ring(k).totalFrames() < w[1])
        runtime().fault("clip " + name + " (" + className() + "): ring s" + std::to_string(k) + " has " +
                        std::to_string(ring(k).totalFrames()) + " frames, its window reaches frame " + std::to_string(w[1]));
  }
  child("g1").stop();
  for (int k = 1; k <= n; ++k) {
    const RingSpec& r = spec_.rings[static_cast<std::size_t>(k - 1)];
    delay(r.startMs, [this, k, first = k == 1] {
      ring(k).gotoAndPlay(2);
      // The button comes alive with the first ring.
      if (first) {
        arm(child("g1"), this, &StopRings::press);
        armed = true;
        // The button stops nothing before the clue is read: it looks it.
        dimUntilGatesOpen(*this, {&child("g1")}, spec_.gates);
      }
    });
  }
}

bool StopRings::inWindow(int k) {
  const int f = ring(k).currentFrame();
  for (const auto& w : spec_.rings[static_cast<std::size_t>(k - 1)].windows)
    if (f >= w[0] && f <= w[1]) return true;
  return false;
}

void StopRings::press(PointerEvent&) {
  Clip& button = child("g1");
  button.gotoAndStop(2);
  delay(kButtonMs, [this] { child("g1").gotoAndStop(1); });
  const bool open = gatesOpen(*this, spec_.gates);
  bool stoppedOne = false;
  for (std::size_t i = 0; i < spec_.rings.size(); ++i) {
    const RingSpec& r = spec_.rings[i];
    const int k = static_cast<int>(i) + 1;
    if (!open || !inWindow(k)) continue;
    if (r.waitsFor > 0 && !stopped[static_cast<std::size_t>(r.waitsFor - 1)]) continue;
    stoppedOne = stoppedOne || !stopped[i];
    stopped[i] = true;
    ring(k).gotoAndStop(r.restFrame);
  }
  // A press that stops nothing new was too early, too late or out of turn: the button says so,
  // with the "no" mark over it, since a shake alone is lost beside three turning rings.
  if (stoppedOne) {
    runtime().cues().play(Sfx::Lock);
  } else {
    const Rect box = button.stageBounds();
    runtime().cues().refuseAt(button, {box.x + box.w / 2, box.y + box.h / 2});
  }
  for (bool s : stopped)
    if (!s) return;
  if (!open) return;
  solved = true;
  armed = false;
  runtime().cues().play(Sfx::Solved);
  disarm(button, this, &StopRings::press);
  RoomApi* room = runningRoom(*this);
  if (!room) return;
  // The result takes the puzzle off the stage (its holder moves on): the room asks for the ad.
  Clip& roomClip = room->roomClip();
  applyResult(*room, spec_.result);
  askForAd(roomClip);
}

void StopRings::describeFields(nlohmann::json& fields) const {
  fields["stopped"] = stopped;
  fields["armed"] = armed;
  fields["solved"] = solved;
}

}  // namespace tw
