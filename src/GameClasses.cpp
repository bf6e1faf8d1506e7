#include "GameClasses.h"

#include "platform/ClassRegistry.h"
#include "puzzles/PuzzleClasses.h"
#include "shell/ShellClasses.h"

namespace tw {

void registerGameClasses(ClassRegistry& classes) {
  registerShellClasses(classes);
  registerPuzzleClasses(classes);
}

}  // namespace tw
