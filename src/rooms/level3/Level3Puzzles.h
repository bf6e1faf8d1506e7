// The study's five puzzles as parameterisations of the dial-lock and swap-grid kinds: four dial
// locks of five to eight dials, and the key box's grid of nine arrow tiles that starts in order
// and opens only to its four swaps made in their one order.
#pragma once

#include "puzzles/DialLock.h"
#include "puzzles/SwapGrid.h"

namespace tw {

class ClassRegistry;

class puzzlec1 : public DialLock {
 public:
  puzzlec1();
};
class puzzlec2 : public DialLock {
 public:
  puzzlec2();
};
class puzzlec3 : public DialLock {
 public:
  puzzlec3();
};
class puzzlec4 : public DialLock {
 public:
  puzzlec4();
};
class puzzlecarrow : public SwapGrid {
 public:
  puzzlecarrow();
};

void registerRoom3Puzzles(ClassRegistry& classes);

}  // namespace tw
