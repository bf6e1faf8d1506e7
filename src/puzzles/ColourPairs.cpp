#include "puzzles/ColourPairs.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Flags.h"
#include "engine/RoomApi.h"

namespace tw {

ClassDecl puzzleb5::decl() { return ClassDecl{{}, {{"1", numberedNames("s", kTiles)}}, 1}; }

void puzzleb5::init() {
  // Until the puzzle is armed the colours hold still; an unarmed puzzle shows no cycling hint.
  for (int k = 1; k <= kTiles; ++k) colours(k).stop();
  delay(0, [this] { setUp(); });
}

void puzzleb5::setUp() {
  RoomApi* room = runningRoom(*this);
  if (!room) return;
  Flags& f = room->flags();
  if (!f.get("use3") || !f.get("use4") || !f.get("use5") || !f.get("use6") || f.get("opencolors")) return;
  for (int k = 1; k <= kTiles; ++k) {
    colours(k).gotoAndPlay(kStartFrames[static_cast<std::size_t>(k - 1)]);
    arm(tile(k), this, &puzzleb5::press);
  }
  armed = true;
}

int puzzleb5::phase(int k) { return std::clamp((colours(k).currentFrame() - 1) / kPhaseFrames + 1, 1, 4); }

bool puzzleb5::beginsOpenPair(int ph) const {
  for (std::size_t p = 0; p < kPairs.size(); ++p)
    if (!pairs[p] && kPairs[p][0] == ph) return true;
  return false;
}

void puzzleb5::press(PointerEvent& e) {
  const int k = instanceIndex(e.currentTarget->name);
  if (k < 1 || k > kTiles) return;
  if (!count) {
    count = true;
    st = k;
    if (beginsOpenPair(phase(k))) freeze(k);
    return;
  }
  count = false;
  const int first = phase(st), second = phase(k);
  for (std::size_t p = 0; p < kPairs.size(); ++p) {
    if (pairs[p] || kPairs[p][0] != first || kPairs[p][1] != second) continue;
    pairs[p] = true;
    freeze(st);
    freeze(k);
    if (std::all_of(pairs.begin(), pairs.end(), [](bool made) { return made; })) solve();
    return;
  }
  // Not a pair: both run on from where they are, and the first takes presses again.
  runOn(st);
  runOn(k);
  arm(tile(st), this, &puzzleb5::press);
}

void puzzleb5::freeze(int k) {
  tile(k).stop();
  colours(k).stop();
  disarm(tile(k), this, &puzzleb5::press);
}

void puzzleb5::runOn(int k) {
  tile(k).play();
  colours(k).play();
}

void puzzleb5::solve() {
  solved = true;
  armed = false;
  for (int k = 1; k <= kTiles; ++k) disarm(tile(k), this, &puzzleb5::press);
  applyResultNow(*this, PuzzleResult{"opencolors", 0, "s43", {}, 0});
  askForAd(*this);
}

void puzzleb5::describeFields(nlohmann::json& fields) const {
  fields["count"] = count;
  fields["st"] = st;
  fields["pairs"] = pairs;
  fields["armed"] = armed;
  fields["solved"] = solved;
}

}  // namespace tw
