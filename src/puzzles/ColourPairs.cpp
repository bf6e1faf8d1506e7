#include "puzzles/ColourPairs.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"

namespace tw {

ColourPairs::ColourPairs(ColourPairsSpec spec) : pairs(spec.pairs.size(), false), spec_(std::move(spec)) {}

ClassDecl ColourPairs::declFor(const ColourPairsSpec& spec) { return ClassDecl{{}, {{"1", numberedNames("s", spec.tiles)}}, 1}; }

void ColourPairs::init() {
  // Until the puzzle is armed the colours hold still, each tile on the colour it will start
  // from: the board then shows the same order as a view of it from across the room, and no two
  // neighbours look alike, so the player sees colours that will move, not one blank tile eight times.
  for (int k = 1; k <= spec_.tiles; ++k) colours(k).gotoAndStop(startFrame(k));
  delay(0, [this] { setUp(); });
}

int ColourPairs::startFrame(int k) const {
  const auto at = static_cast<std::size_t>(k);
  return at < spec_.startFrames.size() ? spec_.startFrames[at] : 1;
}

void ColourPairs::setUp() {
  RoomApi* room = runningRoom(*this);
  if (!room) return;
  const bool live = gatesOpen(*this, spec_.armingFlags) && (spec_.result.flag.empty() || !room->flags().get(spec_.result.flag));
  // Tiles that will not take a press look it: dimmed, still.
  for (int k = 1; k <= spec_.tiles; ++k) runtime().cues().dim(tile(k), !live);
  if (!live) return;
  for (int k = 1; k <= spec_.tiles; ++k) {
    colours(k).gotoAndPlay(startFrame(k));
    arm(tile(k), this, &ColourPairs::press);
  }
  armed = true;
}

int ColourPairs::phase(int k) {
  return std::clamp((colours(k).currentFrame() - 1) / std::max(1, spec_.phaseFrames) + 1, 1, std::max(1, spec_.phases));
}

bool ColourPairs::beginsOpenPair(int ph) const {
  for (std::size_t p = 0; p < spec_.pairs.size(); ++p)
    if (!pairs[p] && spec_.pairs[p][0] == ph) return true;
  return false;
}

void ColourPairs::press(PointerEvent& e) {
  const int k = instanceIndex(e.currentTarget->name);
  if (k < 1 || k > spec_.tiles) return;
  Cues& cues = runtime().cues();
  if (!count) {
    count = true;
    st = k;
    cues.play(Sfx::Select);
    // A tile that holds its colour is lit, so the player sees it is taken and waits.
    if (beginsOpenPair(phase(k))) {
      freeze(k);
      cues.highlight(tile(k), true);
    }
    return;
  }
  count = false;
  cues.highlight(tile(st), false);
  const int first = phase(st), second = phase(k);
  for (std::size_t p = 0; p < spec_.pairs.size(); ++p) {
    if (pairs[p] || spec_.pairs[p][0] != first || spec_.pairs[p][1] != second) continue;
    pairs[p] = true;
    freeze(st);
    freeze(k);
    // A pair made answers as a small solve of its own: both tiles glow and the "solved" sound
    // plays, so the player knows this pair counts before going on to the next.
    cues.solved(tile(st), kPairGlowMs);
    if (k != st) cues.solved(tile(k), kPairGlowMs);
    if (std::all_of(pairs.begin(), pairs.end(), [](bool made) { return made; })) solve();
    return;
  }
  // Not a pair: both run on from where they are, and the first takes presses again; the two
  // tiles say no.
  cues.refuse(tile(st));
  if (k != st) cues.refuse(tile(k));
  runOn(st);
  runOn(k);
  arm(tile(st), this, &ColourPairs::press);
}

void ColourPairs::freeze(int k) {
  tile(k).stop();
  colours(k).stop();
  disarm(tile(k), this, &ColourPairs::press);
}

void ColourPairs::runOn(int k) {
  tile(k).play();
  colours(k).play();
}

void ColourPairs::solve() {
  solved = true;
  armed = false;
  for (int k = 1; k <= spec_.tiles; ++k) disarm(tile(k), this, &ColourPairs::press);
  runtime().cues().play(Sfx::Solved);
  applyResultNow(*this, spec_.result);
  askForAd(*this);
}

void ColourPairs::describeFields(nlohmann::json& fields) const {
  fields["count"] = count;
  fields["st"] = st;
  fields["pairs"] = pairs;
  fields["armed"] = armed;
  fields["solved"] = solved;
}

}  // namespace tw
