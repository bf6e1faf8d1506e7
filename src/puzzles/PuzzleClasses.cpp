#include "puzzles/PuzzleClasses.h"

#include "platform/ClassRegistry.h"

namespace tw {

void registerPuzzleClasses(ClassRegistry& classes) { (void)classes; }

}  // namespace tw
