#include "rooms/level3/Level3Puzzles.h"

#include "platform/ClassRegistry.h"

namespace tw {
namespace {

// Dial locks: faces per dial, target face of each dial (all, element 0 unused), gates, result
// 300 ms later; the dials z1 ... take their own presses.
// The jewel box of item 1: five colour dials.
DialLockSpec c1() { return {5, {0, 5, 4, 1, 3, 2}, {"ph1"}, {"opencolor", 0, "", {"panel1_mc", "boxx"}, 3}, {}, {}}; }
// The rod cabinet in "s9": seven digit dials, 1 to 7.
DialLockSpec c2() { return {7, {0, 3, 5, 1, 3, 6, 4, 6}, {"ph4"}, {"openfish", 1, "s8", {}, 0}, {}, {}}; }
// The bulb-box cupboard in "s13": eight letter dials, A to Z: ANDERSON.
DialLockSpec c3() { return {26, {0, 1, 14, 4, 5, 18, 19, 15, 14}, {"ph9"}, {"openletter", 2, "s12", {}, 0}, {}, {}}; }
// The bulb box of item 13: four digit dials, 1 to 9 and 0.
DialLockSpec c4() {
  return {10, {0, 5, 6, 4, 5}, {"ph11", "ph12"}, {"openbutter", 0, "", {"panel8_mc", "bulbbox"}, 3}, {}, {}};
}

// The key box's grid: tile K starts on face K, and only these four swaps, in this order, lead
// to the target; any other pair puts every tile back on its start.
SwapGridSpec arrows() {
  return {9, false, {0, 2, 1, 6, 7, 5, 3, 4, 9, 8}, {{1, 2}, {4, 7}, {3, 6}, {8, 9}}, {"use6"}, {"openarrows", 0, "s15", {}, 0}};
}

}  // namespace

puzzlec1::puzzlec1() : DialLock(c1()) {}
puzzlec2::puzzlec2() : DialLock(c2()) {}
puzzlec3::puzzlec3() : DialLock(c3()) {}
puzzlec4::puzzlec4() : DialLock(c4()) {}
puzzlecarrow::puzzlecarrow() : SwapGrid(arrows()) {}

void registerRoom3Puzzles(ClassRegistry& classes) {
  classes.add<puzzlec1>("puzzlec1", DialLock::declFor(c1()));
  classes.add<puzzlec2>("puzzlec2", DialLock::declFor(c2()));
  classes.add<puzzlec3>("puzzlec3", DialLock::declFor(c3()));
  classes.add<puzzlec4>("puzzlec4", DialLock::declFor(c4()));
  classes.add<puzzlecarrow>("puzzlecarrow", SwapGrid::declFor(arrows()));
}

}  // namespace tw
