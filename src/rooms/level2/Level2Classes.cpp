#include "rooms/level2/Level2Classes.h"

#include "platform/ClassRegistry.h"
#include "rooms/level2/Level2Props.h"
#include "rooms/level2/level2.h"

namespace tw {

void registerRoom2Classes(ClassRegistry& classes) {
  // The puzzles the room places are the puzzle library's; the room brings its tables and props.
  registerRoom<level2>(classes, "level2");
  registerRoom2Props(classes);
}

}  // namespace tw
