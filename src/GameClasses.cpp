#include "GameClasses.h"

#include "platform/ClassRegistry.h"
#include "puzzles/PuzzleClasses.h"
#include "rooms/level1/Level1Classes.h"
#include "rooms/level2/Level2Classes.h"
#include "shell/ShellClasses.h"

namespace tw {

void registerGameClasses(ClassRegistry& classes) {
  registerShellClasses(classes);
  registerPuzzleClasses(classes);
  registerRoom1Classes(classes);
  registerRoom2Classes(classes);
}

}  // namespace tw
