#include "puzzles/LapClock.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

namespace tw {
namespace {

const char* const kZoneNames[LapClock::kZones] = {"hit1", "hit2", "hit3", "hit4", "hit5", "scr"};

// A clock can die with its stage listeners still in place (its scene left in mid-drag); a later
// clock made at the same address must not find its keys taken, so every clock gets keys of its own.
std::string freshStageKey() {
  static std::uint64_t made = 0;
  return "lapclock#" + std::to_string(++made);
}

}  // namespace

LapClock::LapClock(LapClockSpec spec) : spec_(std::move(spec)), stageKey_(freshStageKey()) {}

ClassDecl LapClock::decl() {
  return ClassDecl{{}, {{"1", {"bigneedle1", "hit1", "hit2", "hit3", "hit4", "hit5", "scr", "wh_tx1"}}}, 1};
}

double LapClock::needleRotation(double x, double y, int offset) {
  const double degrees = std::floor(std::atan2(y, x) * 180.0 / std::numbers::pi + 0.5);
  double r = std::fmod(degrees + offset, 360.0);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  return r;
}

void LapClock::init() {
  // The tip sits two levels down, where the start-up check of this class cannot see.
  needle().child("hita");
  child<TextField>("wh_tx1");
  showProgress();
  arm(needle(), this, &LapClock::down);
  // The needle turns before the gate opens, but the face looks unpowered: no lap can count yet.
  if (!spec_.gate.empty()) dimUntilGatesOpen(*this, {this}, {spec_.gate});
}

Clip& LapClock::zone(int i) { return child(kZoneNames[i]); }

// A zone drawn with a second frame is a lamp: lit once the tip has passed it in this lap, all
// lit once the clock is done, so the finger sees the lap fill up on its way round.
void LapClock::showProgress() {
  for (int i = 0; i < kZones; ++i) {
    Clip& z = zone(i);
    if (z.totalFrames() >= 2) z.gotoAndStop(count1 || i < cnt ? 2 : 1);
  }
  // A clock drawn with a power lamp shows on it whether laps can count yet: dark (its counter
  // behind dark glass) until the gate opens, lit after.
  if (Clip* power = findChild("power"); power && power->totalFrames() >= 2) {
    RoomApi* room = runningRoom(*this);
    const bool open = room && (spec_.gate.empty() || room->flags().get(spec_.gate));
    power->gotoAndStop(open ? 2 : 1);
  }
}

void LapClock::down(PointerEvent&) {
  if (solved) return;
  dragging = true;
  std::weak_ptr<Lifetime> life = lifetime();
  auto whileAlive = [life, this](void (LapClock::*m)(PointerEvent&)) {
    return [life, this, m](PointerEvent& e) {
      auto l = life.lock();
      if (l && l->alive) (this->*m)(e);
    };
  };
  runtime().stage().on(Pointer::Move, stageKey_, whileAlive(&LapClock::move));
  runtime().stage().on(Pointer::Up, stageKey_, whileAlive(&LapClock::up));
}

void LapClock::move(PointerEvent& e) {
  passZones();
  if (solved) return;
  const Point p = globalToLocal(Point{e.stageX, e.stageY});
  needle().rotation = needleRotation(p.x, p.y, spec_.offset);
  // Lifting the finger on the needle ends the drag as well as lifting it anywhere else.
  needle().on(Pointer::Up, this, &LapClock::up);
}

void LapClock::passZones() {
  const Clip& tip = needle().child("hita");
  RoomApi* room = runningRoom(*this);
  const bool open = room && !spec_.gate.empty() ? room->flags().get(spec_.gate) : room != nullptr;
  for (int i = 0; i < kZones && !solved; ++i) {
    if (count1 || cnt != i || !tip.hitTestObject(zone(i))) continue;
    if (i == 0 && !open) continue;
    if (i < kZones - 1) cnt = i + 1;
    else lapMade();
  }
  showProgress();
}

void LapClock::lapMade() {
  cnt = 0;
  ++countk;
  child<TextField>("wh_tx1").setText(std::to_string(countk));
  Cues& cues = runtime().cues();
  RoomApi* room = runningRoom(*this);
  if (!room || countk != spec_.laps || (!spec_.gate.empty() && !room->flags().get(spec_.gate))) {
    cues.play(Sfx::Turn);
    return;
  }
  if (!spec_.flag.empty()) room->flags().set(spec_.flag);
  countk = 0;  // the text keeps showing the laps made
  count1 = true;
  // Done, whether or not the other clock is: it lights up and stays so for as long as it shows.
  cues.play(Sfx::Lock);
  cues.highlight(*this, true);
  pairTest();
}

void LapClock::pairTest() {
  RoomApi* room = runningRoom(*this);
  if (!room) return;
  for (const auto& f : spec_.pair)
    if (!room->flags().get(f)) return;
  solved = true;
  disarm(needle(), this, &LapClock::down);
  endDrag();
  runtime().cues().play(Sfx::Solved);
  applyResult(*room, spec_.result);
  askForAd(*this);
}

void LapClock::up(PointerEvent&) { endDrag(); }

void LapClock::endDrag() {
  dragging = false;
  runtime().stage().off(Pointer::Move, stageKey_);
  runtime().stage().off(Pointer::Up, stageKey_);
}

void LapClock::describeFields(nlohmann::json& fields) const {
  fields["cnt"] = cnt;
  fields["countk"] = countk;
  fields["count1"] = count1;
  fields["dragging"] = dragging;
  fields["solved"] = solved;
}

}  // namespace tw
