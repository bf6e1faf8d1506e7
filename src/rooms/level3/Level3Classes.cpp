/*
 * Gathers the study's registrations into one call, which adds room, puzzles and props to the
 * caller's registry under string names.
 */
#include "rooms/level3/Level3Classes.h"

#include "platform/ClassRegistry.h"
#include "rooms/level3/Level3Props.h"
#include "rooms/level3/Level3Puzzles.h"
#include "rooms/level3/level3.h"

namespace tw {

void registerRoom3Classes(ClassRegistry& classes) {
  registerRoom<level3>(classes, "level3");
  registerRoom3Puzzles(classes);
  registerRoom3Props(classes);
}

}  // namespace tw
