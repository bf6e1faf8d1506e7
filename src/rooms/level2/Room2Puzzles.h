// Room 2's six puzzles as parameterisations of the shared kinds: two swap grids, two dial locks,
// the colour pairs and the timing puzzle. Each instance is one spec in Room2Puzzles.cpp, which
// reads like the design's table of puzzles.
#pragma once

#include "puzzles/ColourPairs.h"
#include "puzzles/DialLock.h"
#include "puzzles/SwapGrid.h"
#include "puzzles/TimingPuzzle.h"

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
class puzzleb5 : public ColourPairs {
 public:
  puzzleb5();
};
class puzzlemovedog : public TimingPuzzle {
 public:
  puzzlemovedog();
};

// The specs, for tests that check the tables against the design.
ColourPairsSpec room2ColourPairs();
TimingPuzzleSpec room2TimingPuzzle();

void registerRoom2Puzzles(ClassRegistry& classes);

}  // namespace tw
