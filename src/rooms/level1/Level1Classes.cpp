/*
 * Registers the first room under its class name, then adds the props it uses.
 */
#include "rooms/level1/Level1Classes.h"

#include "platform/ClassRegistry.h"
#include "rooms/level1/Level1Props.h"
#include "rooms/level1/level1.h"

namespace tw {

void registerRoom1Classes(ClassRegistry& classes) {
  registerFirstRoom<level1>(classes, "level1");
  registerRoom1Props(classes);
}

}  // namespace tw
