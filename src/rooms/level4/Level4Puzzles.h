// The kitchen and radio room's nine puzzles as parameterisations of their kinds: five dial locks
// and the television's tile grid (a dial lock whose presses land on a layer of their own), the
// picture's three slats (a swap grid) and the radar's two lap clocks.
#pragma once

#include "puzzles/DialLock.h"
#include "puzzles/LapClock.h"
#include "puzzles/SwapGrid.h"

namespace tw {

class ClassRegistry;

class puzzled1 : public DialLock {
 public:
  puzzled1();
};
class puzzled2 : public DialLock {
 public:
  puzzled2();
};
class puzzled3 : public DialLock {
 public:
  puzzled3();
};
class puzzled4 : public DialLock {
 public:
  puzzled4();
};
class puzzled5 : public DialLock {
 public:
  puzzled5();
};
class puzzled6 : public DialLock {
 public:
  puzzled6();
};
class puzzledswap : public SwapGrid {
 public:
  puzzledswap();
};
class puzzledclock : public LapClock {
 public:
  puzzledclock();
};
class puzzled1clock : public LapClock {
 public:
  puzzled1clock();
};

void registerRoom4Puzzles(ClassRegistry& classes);

}  // namespace tw
