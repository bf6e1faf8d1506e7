// What the stage may show next: a clip on another frame (a scene a hotspot leads to, the scene the
// back control returns to), at another place (a close-up panel that slides in), or a clip not made
// yet (the room a level-select tile opens). The game lists them; a backend may make their pictures
// ahead, while the player looks, so the tap that shows one finds its art ready. A hint only:
// nothing the game does depends on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace tw {

class Clip;
struct Symbol;

struct Prospect {
  // How likely it shows next; the stage's list is ordered by it, most likely first, since what
  // comes first is made first and kept ready whatever the budget leaves for the rest.
  enum class Odds {
    Near,     // one tap away, in view: the back step, a hotspot, a step already under way
    Held,     // a held item's panel, one tap on its icon
    Later,    // a jump a prop makes at the end of a step it has not begun
  };
  const Clip* clip = nullptr;  // a clip on the stage
  int frame = 0;               // the frame it may show; 0: the frame it shows now
  std::optional<Point> at;     // its x and y in its parent then; none: where it stands
  // Not null: a clip of this symbol that `clip` may make as a child of its own at `at`, which
  // then shows its frame 1 (frame is not used).
  const Symbol* adds = nullptr;
  Odds odds = Odds::Near;
};

// Lists `clip` on the frame of `label`, unless it shows that frame now or the list holds it already.
void addLabelProspect(const Clip& clip, const std::string& label, Prospect::Odds odds, std::vector<Prospect>& out);

}  // namespace tw
