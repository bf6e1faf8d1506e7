#include "rooms/level4/Level4Puzzles.h"

#include "platform/ClassRegistry.h"

namespace tw {
namespace {

// A lock of this room answers a wrong entry (the tile grid has no entry to speak of).
DialLockSpec withWrongEntryCue(DialLockSpec spec) {
  spec.refuseWrongEntry = true;
  return spec;
}

// Dial locks: faces per dial, targets (all, element 0 unused), gates, result 300 ms later; the
// dials z1 ... take their own presses unless a layer of hit areas is named.
DialLockSpec d1() { return withWrongEntryCue({10, {0, 6, 10, 3}, {"opennature"}, {"opennumber", 0, "s7", {}, 0}, {}, {}}); }
DialLockSpec d2() { return withWrongEntryCue({4, {0, 3, 4, 1, 2}, {"ph9"}, {"openlevel", 0, "s11", {}, 0}, {}, {}}); }
DialLockSpec d3() { return withWrongEntryCue({3, {0, 1, 2, 3}, {"ph13", "ph14", "ph15"}, {"opencoffee", 1, "s13", {}, 0}, {}, {}}); }
DialLockSpec d4() { return withWrongEntryCue({4, {0, 4, 1, 2, 3}, {"use4", "ph16"}, {"opencolors", 2, "s15", {}, 0}, {}, {}}); }
DialLockSpec d6() { return withWrongEntryCue({10, {0, 8, 10, 2}, {"ph18"}, {"openjadi", 3, "", {"panel4_mc", "jadies"}, 3}, {}, {}}); }
// The tile grid: hit areas s1 ... s9 of puz turn the tiles z1 ... z9 of puzz; no gate.
DialLockSpec d5() {
  return {4, {0, 1, 4, 4, 4, 4, 4, 4, 4, 4}, {}, {"openscinary", 0, "", {"tv"}, 4}, {"puzz", "z"}, {"puz", "s"}};
}

// The slats: three tiles dealt by the shuffle, target faces 2, 3, 1, gate ph4. The slat pressed
// first shows no mark (the room's rule); the plate's double arrow says that the slats move.
SwapGridSpec swap() { return {3, true, {0, 2, 3, 1}, {}, {"ph4"}, {"opennature", 0, "", {"scinarry"}, 3}}; }

// The clocks: laps, needle offset, gate, own flag, the pair, and the way back to the radar.
LapClockSpec clock(int laps, int offset, const char* flag) {
  return {laps, offset, "openscinary", flag, {"ph49", "ph50"}, {"", 0, "s17", {}, 0}};
}

}  // namespace

puzzled1::puzzled1() : DialLock(d1()) {}
puzzled2::puzzled2() : DialLock(d2()) {}
puzzled3::puzzled3() : DialLock(d3()) {}
puzzled4::puzzled4() : DialLock(d4()) {}
puzzled5::puzzled5() : DialLock(d5()) {}
puzzled6::puzzled6() : DialLock(d6()) {}
puzzledswap::puzzledswap() : SwapGrid(swap()) {}
puzzledclock::puzzledclock() : LapClock(clock(2, 260, "ph49")) {}
puzzled1clock::puzzled1clock() : LapClock(clock(3, 265, "ph50")) {}

void registerRoom4Puzzles(ClassRegistry& classes) {
  classes.add<puzzled1>("puzzled1", DialLock::declFor(d1()));
  classes.add<puzzled2>("puzzled2", DialLock::declFor(d2()));
  classes.add<puzzled3>("puzzled3", DialLock::declFor(d3()));
  classes.add<puzzled4>("puzzled4", DialLock::declFor(d4()));
  classes.add<puzzled5>("puzzled5", DialLock::declFor(d5()));
  classes.add<puzzled6>("puzzled6", DialLock::declFor(d6()));
  classes.add<puzzledswap>("puzzledswap", SwapGrid::declFor(swap()));
  classes.add<puzzledclock>("puzzledclock", LapClock::decl());
  classes.add<puzzled1clock>("puzzled1clock", LapClock::decl());
}

}  // namespace tw
