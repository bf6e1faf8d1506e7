#include "rooms/level2/Room2Puzzles.h"

#include "platform/ClassRegistry.h"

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

// Colour pairs: eight tiles, four phases of 20 frames, each phase starting on two tiles; armed by
// the four pots (use3 ... use6) until opencolors; solved: opencolors, then "s43".
ColourPairsSpec room2ColourPairs() {
  ColourPairsSpec s;
  s.tiles = 8;
  s.phases = 4;
  s.phaseFrames = 20;
  s.startFrames = {0, 1, 21, 41, 61, 1, 21, 41, 61};
  s.pairs = {{1, 3}, {4, 2}, {3, 4}, {2, 1}};
  s.armingFlags = {"use3", "use4", "use5", "use6"};
  s.result = {"opencolors", 0, "s43", {}, 0};
  return s;
}

// The timing puzzle: stage, a1's frames, the mark that lights; solved: openanimals, then catpuz
// shows frame 3. Marks glow pale green.
TimingPuzzleSpec room2TimingPuzzle() {
  TimingPuzzleSpec s;
  s.windows = {{14, 33, 1}, {122, 138, 5}, {96, 110, 4}, {41, 58, 2}, {69, 83, 3}};
  s.armingDelay = 300;
  s.markGlow = Glow{13434828, 7, 7, 1};
  s.result = {"openanimals", 0, "", {"catpuz"}, 3};
  return s;
}

puzzleb1::puzzleb1() : SwapGrid(b1()) {}
puzzleb2::puzzleb2() : SwapGrid(b2()) {}
puzzleb3::puzzleb3() : DialLock(b3()) {}
puzzleb4::puzzleb4() : DialLock(b4()) {}
puzzleb5::puzzleb5() : ColourPairs(room2ColourPairs()) {}
puzzlemovedog::puzzlemovedog() : TimingPuzzle(room2TimingPuzzle()) {}

void registerRoom2Puzzles(ClassRegistry& classes) {
  classes.add<puzzleb1>("puzzleb1", SwapGrid::declFor(b1()));
  classes.add<puzzleb2>("puzzleb2", SwapGrid::declFor(b2()));
  classes.add<puzzleb3>("puzzleb3", DialLock::declFor(b3()));
  classes.add<puzzleb4>("puzzleb4", DialLock::declFor(b4()));
  classes.add<puzzleb5>("puzzleb5", ColourPairs::declFor(room2ColourPairs()));
  classes.add<puzzlemovedog>("puzzlemovedog", TimingPuzzle::declFor(room2TimingPuzzle()));
}

}  // namespace tw
