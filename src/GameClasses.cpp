#include "GameClasses.h"

#include "platform/ClassRegistry.h"
#include "puzzles/PuzzleClasses.h"
#include "rooms/level2/Level2Classes.h"
#include "rooms/level5/Level5Classes.h"
#include "shell/ShellClasses.h"

namespace tw {

void registerGameClasses(ClassRegistry& classes) {
  registerShellClasses(classes);
  registerPuzzleClasses(classes);
  registerRoom2Classes(classes);
  registerRoom5Classes(classes);
}

}  // namespace tw
