// Listing what the stage may show next; see Prospect.h.
#include "platform/Prospect.h"

#include <algorithm>

#include "platform/Clip.h"
#include "platform/Symbol.h"

namespace tw {

void addLabelProspect(const Clip& clip, const std::string& label, Prospect::Odds odds, std::vector<Prospect>& out) {
  const Symbol* sym = clip.symbol();
  const int frame = sym ? sym->frameOf(label) : 0;
  if (frame < 1 || frame == clip.currentFrame()) return;
  for (auto& p : out)
    if (p.clip == &clip && p.frame == frame && !p.adds) {
      p.odds = std::min(p.odds, odds);  // two ways there: the likelier counts
      return;
    }
  out.push_back(Prospect{&clip, frame, std::nullopt, nullptr, odds});
}

}  // namespace tw
