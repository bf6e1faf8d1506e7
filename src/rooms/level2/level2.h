// level2, the living room: a room of the shared engine that is nothing but its tables (level2.cpp)
// and its props (Level2Props.cpp). The fixed hotspots hita, hita1 and hitc, the removals and
// tweeningFunc2 are the engine's, filled in from those tables.
#pragma once

#include "engine/RoomEngine.h"

namespace tw {

class level2 : public RoomEngine {
 public:
  level2() : RoomEngine(roomData()) {}
  static RoomData roomData();
};

}  // namespace tw
