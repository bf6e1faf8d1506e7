// Room 2's puzzles: the two swap grids and the two dial locks as parameterisations of their kinds
// (the colour pairs and the timing puzzle are kinds of their own, in ColourPairs.h and
// TimingPuzzle.h).
#pragma once

#include "puzzles/DialLock.h"
#include "puzzles/SwapGrid.h"

namespace tw {

class ClassRegistry;

class puzzleb1 : public SwapGrid {
 public:
  puzzleb1();
};
class puzzleb2 : public SwapGrid {
 public:
  puzzleb2();
};
class puzzleb3 : public DialLock {
 public:
  puzzleb3();
};
class puzzleb4 : public DialLock {
 public:
  puzzleb4();
};

void registerRoom2Puzzles(ClassRegistry& classes);

}  // namespace tw
