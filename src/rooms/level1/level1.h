// level1, the bedroom: the one room of the first-room engine. It is its tables (level1.cpp) and
// its props (Level1Props.cpp); the pick-ups, selection, panels, uses and the completion are the
// engine's, filled in from those tables.
#pragma once

#include "engine/FirstRoomEngine.h"

namespace tw {

class level1 : public FirstRoomEngine {
 public:
  level1() : FirstRoomEngine(roomData()) {}
  static FirstRoomData roomData();
  // Closing the phone's panel before the right code has been typed starts the keypad over.
  static void keypadReset(FirstRoomEngine& room);
};

}  // namespace tw
