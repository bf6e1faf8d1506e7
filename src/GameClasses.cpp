#include "GameClasses.h"

#include "platform/ClassRegistry.h"
#include "puzzles/PuzzleClasses.h"
#include "rooms/level2/Level2Classes.h"
#include "rooms/level3/Level3Classes.h"
#include "shell/ShellClasses.h"

namespace tw {

void registerGameClasses(ClassRegistry& classes) {
  registerShellClasses(classes);
  registerPuzzleClasses(classes);
  registerRoom2Classes(classes);
  registerRoom3Classes(classes);
}

}  // namespace tw
