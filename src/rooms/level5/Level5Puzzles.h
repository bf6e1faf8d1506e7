// The workshop's five puzzles as parameterisations of their kinds: a dial lock, a tap sequence, a
// lit order, stopping rings and locking colour wheels.
#pragma once

#include "puzzles/DialLock.h"
#include "puzzles/LightOrder.h"
#include "puzzles/LockingWheels.h"
#include "puzzles/StopRings.h"
#include "puzzles/TapSequence.h"

namespace tw {

class ClassRegistry;

class puzzlee1 : public DialLock {
 public:
  puzzlee1();
  static DialLockSpec spec();
};
class puzzleecount : public TapSequence {
 public:
  puzzleecount();
  static TapSequenceSpec spec();
};
class puzzleeglow : public LightOrder {
 public:
  puzzleeglow();
  static LightOrderSpec spec();
};
class puzzleeround : public StopRings {
 public:
  puzzleeround();
  static StopRingsSpec spec();
  void init() override;
};
class puzzleewheel : public LockingWheels {
 public:
  puzzleewheel();
  static LockingWheelsSpec spec();
};

void registerRoom5Puzzles(ClassRegistry& classes);

}  // namespace tw
