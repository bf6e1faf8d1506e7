#include "GameClasses.h"

#include "platform/ClassRegistry.h"

namespace tw {

void registerGameClasses(ClassRegistry& classes) {
  (void)classes;  // the shell, rooms, props and puzzles add themselves here as they arrive
}

}  // namespace tw
