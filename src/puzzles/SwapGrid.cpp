/*
 * Deals faces onto the tiles and exchanges them in pairs until they match the target. A press, or
 * a lift on a different tile, ends in pick, which holds a half-made pair in count, st and cf1 and
 * tests for the solution after either half. The faces are kept only as the tiles' current frames.
 * deal fills genarr before it arms the tiles, since a broken sequence is reset from it.
 */
#include "puzzles/SwapGrid.h"

#include <nlohmann/json.hpp>

#include "platform/Cues.h"
#include "platform/RandomSource.h"
#include "platform/Runtime.h"
#include "puzzles/randomNumber.h"

namespace tw {

SwapGrid::SwapGrid(SwapGridSpec spec) : spec_(std::move(spec)) {
  // Entry 0 is unused, so tile N needs index N; a target given too short is filled with 0 instead
  // of being read past its end.
  spec_.target.resize(static_cast<std::size_t>(spec_.tiles) + 1, 0);
}

ClassDecl SwapGrid::declFor(const SwapGridSpec& spec) { return ClassDecl{{}, {{"1", numberedNames("s", spec.tiles)}}, 1}; }

void SwapGrid::init() {
  for (int k = 1; k <= spec_.tiles; ++k) tile(k).stop();
  delay(0, [this] { deal(); });
}

void SwapGrid::deal() {
  genarr.clear();
  if (spec_.shuffled) genarr = randomNumber::generateRandom(1, spec_.tiles, runtime().platform().random);
  else
    for (int k = 1; k <= spec_.tiles; ++k) genarr.push_back(k);
  std::vector<Clip*> tiles;
  for (int k = 1; k <= spec_.tiles; ++k) {
    tile(k).gotoAndStop(genarr[static_cast<std::size_t>(k - 1)]);
    arm(tile(k), this, &SwapGrid::press);
    tile(k).on(Pointer::Up, this, &SwapGrid::release);
    tiles.push_back(&tile(k));
  }
  dimUntilGatesOpen(*this, tiles, spec_.gates);
}

void SwapGrid::press(PointerEvent& e) {
  const int k = instanceIndex(e.currentTarget->name);
  if (k < 1 || k > spec_.tiles) return;
  // Set before pick, which flips count. Down on tile 2 with no pair open gives 2, and a lift on
  // tile 5 completes the pair; a press that is itself the second half gives 0, so its lift picks
  // nothing.
  dragFrom_ = count ? 0 : k;
  pick(k);
}

void SwapGrid::release(PointerEvent& e) {
  const int k = instanceIndex(e.currentTarget->name);
  const int from = dragFrom_;
  dragFrom_ = 0;
  // Lifting on the tile that went down is a tap: its partner comes with the next press.
  if (solved || from == 0 || k == from || k < 1 || k > spec_.tiles || !count || st != from) return;
  pick(k);
}

void SwapGrid::pick(int k) {
  const int face = tile(k).currentFrame();
  Cues& cues = runtime().cues();
  if (!count) {
    // The first tile of a pair changes nothing on screen; the sound says it was taken.
    st = k;
    cf1 = face;
    count = true;
    cues.play(Sfx::Select);
  } else {
    count = false;
    // If tile 2 shows 7 and tile 5 shows 3, cf1 is 7 and face is 3: tile 2 gets 3, tile 5 gets 7.
    tile(st).gotoAndStop(face);
    tile(k).gotoAndStop(cf1);
    cues.play(Sfx::Turn);
    // Runs after the swap, so that a wrong pair's reset overwrites the faces just exchanged.
    if (!spec_.sequence.empty()) followSequence(st, k);
  }
  const bool sequenceDone = spec_.sequence.empty() || cnt == static_cast<int>(spec_.sequence.size());
  if (!sequenceDone || !inTargetOrder() || !gatesOpen(*this, spec_.gates)) return;
  solved = true;
  for (int j = 1; j <= spec_.tiles; ++j) {
    disarm(tile(j), this, &SwapGrid::press);
    tile(j).off(Pointer::Up, this, &SwapGrid::release);
  }
  askForAd(*this);
  runtime().cues().solved(*this, kResultDelay);
  applyResultLater(*this, spec_.result, kResultDelay);
}

void SwapGrid::followSequence(int a, int b) {
  // With the sequence complete but the grid unsolved, a further pair has no step to match and
  // falls through to the reset.
  if (cnt < static_cast<int>(spec_.sequence.size())) {
    const auto& step = spec_.sequence[static_cast<std::size_t>(cnt)];
    if ((step.first == a && step.second == b) || (step.first == b && step.second == a)) {
      ++cnt;
      return;
    }
  }
  // Any other pair, the same tile twice included, puts the whole grid back to its start, and
  // the two tiles say no.
  cnt = 0;
  runtime().cues().refuse(tile(a));
  runtime().cues().refuse(tile(b));
  for (int k = 1; k <= spec_.tiles; ++k) tile(k).gotoAndStop(genarr[static_cast<std::size_t>(k - 1)]);
}

bool SwapGrid::inTargetOrder() {
  for (int k = 1; k <= spec_.tiles; ++k)
    if (tile(k).currentFrame() != spec_.target[static_cast<std::size_t>(k)]) return false;
  return true;
}

void SwapGrid::describeFields(nlohmann::json& fields) const {
  fields["count"] = count;
  fields["st"] = st;
  fields["cf1"] = cf1;
  fields["cnt"] = cnt;
  fields["genarr"] = genarr;
  fields["faces"] = framesOf(this, "s", spec_.tiles);
  fields["solved"] = solved;
}

}  // namespace tw
