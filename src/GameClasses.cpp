/*
 * Fills the caller's registry with the shell's classes first, then the rooms'.
 */
#include "GameClasses.h"

#include "platform/ClassRegistry.h"
#include "rooms/RoomClasses.h"
#include "shell/ShellClasses.h"

namespace tw {

void registerGameClasses(ClassRegistry& classes) {
  registerShellClasses(classes);
  registerRoomClasses(classes);
}

}  // namespace tw
