/*
 * Passes the caller's one registry on in turn, to take the kitchen and radio room's class, its
 * props, then its puzzles.
 */
#include "rooms/level4/Level4Classes.h"

#include "platform/ClassRegistry.h"
#include "rooms/level4/Level4Props.h"
#include "rooms/level4/Level4Puzzles.h"
#include "rooms/level4/level4.h"

namespace tw {

void registerRoom4Classes(ClassRegistry& classes) {
  registerRoom<level4>(classes, "level4");
  registerRoom4Props(classes);
  registerRoom4Puzzles(classes);
}

}  // namespace tw
