/*
 * Puts the living room's own class, then its props and its six puzzles, into the caller's one
 * registry.
 */
#include "rooms/level2/Level2Classes.h"

#include "platform/ClassRegistry.h"
#include "rooms/level2/Level2Props.h"
#include "rooms/level2/Room2Puzzles.h"
#include "rooms/level2/level2.h"

namespace tw {

void registerRoom2Classes(ClassRegistry& classes) {
  registerRoom<level2>(classes, "level2");
  registerRoom2Props(classes);
  registerRoom2Puzzles(classes);
}

}  // namespace tw
