/*
 * Gathers room 5's separate registrations behind one call, so a caller needs none of the headers
 * included below.
 */
#include "rooms/level5/Level5Classes.h"

#include "platform/ClassRegistry.h"
#include "rooms/level5/Level5Props.h"
#include "rooms/level5/Level5Puzzles.h"
#include "rooms/level5/level5.h"

namespace tw {

void registerRoom5Classes(ClassRegistry& classes) {
  registerRoom<level5>(classes, "level5");
  registerRoom5Puzzles(classes);
  registerRoom5Props(classes);
}

}  // namespace tw
