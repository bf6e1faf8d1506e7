/*
 * Registers the puzzle classes by handing the registry to registerRoom2Puzzles.
 */
#include "puzzles/PuzzleClasses.h"

#include "platform/ClassRegistry.h"
#include "puzzles/Room2Puzzles.h"

namespace tw {

void registerPuzzleClasses(ClassRegistry& classes) { registerRoom2Puzzles(classes); }

}  // namespace tw
