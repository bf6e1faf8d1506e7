// level3, the study with the aquarium: a room of the shared engine that is nothing but its tables
// (level3.cpp), its props (Level3Props.cpp) and its five puzzles (Level3Puzzles.cpp). It is the
// one room with a second hub: "s1", behind the bookcase, whose hotspots hitj1 ... hitj6 lead to
// the far side of the room, where the exit is.
#pragma once

#include "engine/RoomEngine.h"

namespace tw {

class level3 : public RoomEngine {
 public:
  level3() : RoomEngine(roomData()) {}
  static RoomData roomData();
};

}  // namespace tw
