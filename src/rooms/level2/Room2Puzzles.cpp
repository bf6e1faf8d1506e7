#include "rooms/level2/Room2Puzzles.h"

#include "platform/ClassRegistry.h"
#include "puzzles/ColourPairs.h"
#include "puzzles/TimingPuzzle.h"

namespace tw {
namespace {

// Faces 1 ... 9 on tiles 1 ... 9 (element 0 unused).
std::vector<int> inOrder() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }

// Swap grids: tiles, dealt by the shuffle, target, no prescribed swaps, gate, result 300 ms later.
SwapGridSpec b1() { return {9, true, inOrder(), {}, {"ph12"}, {"openhouse", 0, "s4", {}, 0}}; }
SwapGridSpec b2() { return {9, true, inOrder(), {}, {"ph13"}, {"openred", 0, "s4", {}, 0}}; }

// Dial locks: faces, targets (all), gates, result 300 ms later; the dials z1 ... z4 take their
// own presses.
DialLockSpec b3() {
  return {10, {0, 5, 4, 3, 2}, {"ph3", "ph4", "ph5", "ph6"}, {"opennumber", 0, "", {"panel2_mc", "box"}, 3}, {}, {}};
}
DialLockSpec b4() { return {10, {0, 8, 5, 9, 4}, {"ph11"}, {"opendoor", 1, "s16", {}, 0}, {}, {}}; }

}  // namespace

puzzleb1::puzzleb1() : SwapGrid(b1()) {}
puzzleb2::puzzleb2() : SwapGrid(b2()) {}
puzzleb3::puzzleb3() : DialLock(b3()) {}
puzzleb4::puzzleb4() : DialLock(b4()) {}

void registerRoom2Puzzles(ClassRegistry& classes) {
  classes.add<puzzleb1>("puzzleb1", SwapGrid::declFor(b1()));
  classes.add<puzzleb2>("puzzleb2", SwapGrid::declFor(b2()));
  classes.add<puzzleb3>("puzzleb3", DialLock::declFor(b3()));
  classes.add<puzzleb4>("puzzleb4", DialLock::declFor(b4()));
  classes.add<puzzleb5>("puzzleb5", puzzleb5::decl());
  classes.add<puzzlemovedog>("puzzlemovedog", puzzlemovedog::decl());
}

}  // namespace tw
