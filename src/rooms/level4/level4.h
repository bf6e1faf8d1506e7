// level4, the kitchen and radio room: a room of the shared engine that is nothing but its tables
// (level4.cpp), its props (Level4Props.cpp) and its puzzles (Level4Puzzles.cpp). The hotspots
// hita1 ... hita9, the three removals and tweeningFunc4 are the engine's, filled in from the tables.
#pragma once

#include "engine/RoomEngine.h"

namespace tw {

class level4 : public RoomEngine {
 public:
  level4() : RoomEngine(roomData()) {}
  static RoomData roomData();
};

}  // namespace tw
