// What the stage may show next: a clip on another frame (a scene a hotspot leads to, the scene the
// back control returns to) or at another place (a close-up panel that slides in). The game lists
// them; a backend may make their pictures ahead, while the player looks, so the tap that shows
// one finds its art ready. A hint only: nothing the game does depends on it.
#pragma once

#include <optional>

#include "platform/Geometry.h"

namespace tw {

class Clip;

struct Prospect {
  const Clip* clip = nullptr;  // a clip on the stage
  int frame = 0;               // the frame it may show; 0: the frame it shows now
  std::optional<Point> at;     // its x and y in its parent then; none: where it stands
};

}  // namespace tw
