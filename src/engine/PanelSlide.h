// The slide of a close-up panel: placed left of the stage, glides in to the middle, and on closing
// glides back out to the left or on to the right. Shared by every room, the first one included.
#pragma once

#include "engine/RoomData.h"

namespace tw {

class Clip;

struct PanelPlaces {
  static constexpr double kStartX = -737.65;  // left of the stage, where every opening starts
  static constexpr double kOpenX = 527.35;
  static constexpr double kY = 309.95;
  static constexpr double kRightX = 1815.35;  // right of the stage, where rooms 4 and 5 send it
};

void slidePanelIn(Clip& panel, double seconds);
void slidePanelOut(Clip& panel, double seconds, PanelSlide::Out out);

}  // namespace tw
