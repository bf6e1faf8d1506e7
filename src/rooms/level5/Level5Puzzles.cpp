#include "rooms/level5/Level5Puzzles.h"

#include <cstdint>
#include <memory>

#include "engine/Flags.h"
#include "engine/RoomApi.h"
#include "platform/ClassRegistry.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"
#include "puzzles/PuzzleRoom.h"

namespace tw {

// The cupboard's dial lock ("s10"): 9 4 2 6 once the lamp burns; back to "s9", cupboard open.
DialLockSpec puzzlee1::spec() { return {10, {0, 9, 4, 2, 6}, {"use2"}, {"opennumber", 0, "s9", {}, 0}, {}, {}}; }

// The tool box's three buttons (item 9's panel): 1 1 2 2 2 3 once the note of item 6 is read.
TapSequenceSpec puzzleecount::spec() { return {3, "puz", {1, 1, 2, 2, 2, 3}, {"ph2"}, {"opengear", 1, "", {"panel5_mc", "boxx"}, 3}}; }

// The board cabinet's nine buttons ("s13"), 1 to 9, with the blueprint of item 7 read and the
// battery (item 2) in hand; the battery is spent.
LightOrderSpec puzzleeglow::spec() { return {9, {"ph3", "n2"}, 2, {"openglow", 2, "", {"boxcupboard"}, 3}}; }

// The ring machine ("s14"): ring 3, then ring 2, then ring 1, once the card of item 8 is read.
StopRingsSpec puzzleeround::spec() {
  return {{
              // start  windows               rest  waits for
              {300, {{27, 32}}, 30, 2},
              {800, {{58, 60}, {2, 3}}, 1, 3},
              {1100, {{29, 32}}, 31, 0},
          },
          {"ph4"},
          {"openround", 3, "", {"roundrot"}, 4}};
}

// The colour wheels of the bell machine ("s17"): faces 2, 5, 3, once the swatch card of item 12
// is read; the machine opens 2000 ms after the third wheel locks.
LockingWheelsSpec puzzleewheel::spec() { return {5, {0, 2, 5, 3}, {"ph6"}, 2000, {"openwheels", 4, "", {"wheelpuzz"}, 3}}; }

puzzlee1::puzzlee1() : DialLock(spec()) {}
puzzleecount::puzzleecount() : TapSequence(spec()) {}
puzzleeglow::puzzleeglow() : LightOrder(spec()) {}
puzzleeround::puzzleeround() : StopRings(spec()) {}

void puzzleeround::init() {
  StopRings::init();
  // Before the ring card is read the rings turn but nothing stops them: they look not-yet, under
  // one padlock with the stop button, and the card itself sits small in the hub, bright above
  // the veil, so the plate says what to look at first. Reading the card with the plate open
  // lifts both at once.
  std::vector<Clip*> rings;
  for (int k = 1; k <= static_cast<int>(spec().rings.size()); ++k) rings.push_back(&ring(k));
  dimUntilGatesOpen(*this, rings, spec().gates);
  std::weak_ptr<Clip> wants = child("wants").weak_from_this();
  auto look = [this, wants] {
    if (auto w = wants.lock()) w->visible = !gatesOpen(*this, spec().gates);
  };
  look();
  if (RoomApi* room = roomOf(*this))
    room->flags().changed.add("wants#" + std::to_string(reinterpret_cast<std::uintptr_t>(this)), [look](const std::string&) { look(); },
                              lifetime(), true);
}
puzzleewheel::puzzleewheel() : LockingWheels(spec()) {}

void registerRoom5Puzzles(ClassRegistry& classes) {
  classes.add<puzzlee1>("puzzlee1", DialLock::declFor(puzzlee1::spec()));
  classes.add<puzzleecount>("puzzleecount", TapSequence::declFor(puzzleecount::spec()));
  classes.add<puzzleeglow>("puzzleeglow", LightOrder::declFor(puzzleeglow::spec()));
  classes.add<puzzleeround>("puzzleeround", StopRings::declFor(puzzleeround::spec()));
  classes.add<puzzleewheel>("puzzleewheel", LockingWheels::declFor(puzzleewheel::spec()));
}

}  // namespace tw
