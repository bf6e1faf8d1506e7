#include "GameClasses.h"

#include "platform/ClassRegistry.h"
#include "puzzles/PuzzleClasses.h"
#include "rooms/level2/Level2Classes.h"
#include "rooms/level4/Level4Classes.h"
#include "shell/ShellClasses.h"

namespace tw {

void registerGameClasses(ClassRegistry& classes) {
  registerShellClasses(classes);
  registerPuzzleClasses(classes);
  registerRoom2Classes(classes);
  registerRoom4Classes(classes);
}

}  // namespace tw
