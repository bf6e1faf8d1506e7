/*
 * Keeps weak references to armed pick-ups and turns their pulse on or off as panels open and close
 * and items are taken. A pick-up must be armed first: opening and closing a panel look through
 * that list alone.
 */
#include "engine/PanelPickUps.h"

#include <algorithm>

#include "platform/Clip.h"
#include "platform/Cues.h"
#include "platform/Runtime.h"

namespace tw {

bool PanelPickUps::showsIn(const Clip& pickup, const Clip& panel) {
  if (!panel.contains(pickup) || !pickup.buttonMode) return false;
  // The walk stops below the panel, so a hidden lid or box in between rules the pick-up out, while
  // the panel's own visibility is not asked.
  for (const Clip* p = &pickup; p && p != &panel; p = p->parent())
    if (!p->visible) return false;
  return true;
}

void PanelPickUps::armed(Clip& pickup, const Clip* openPanel) {
  std::erase_if(armed_, [](const std::weak_ptr<Clip>& w) { return w.expired(); });
  // Scenes may arm the same clip again; it keeps one entry.
  const bool known = std::any_of(armed_.begin(), armed_.end(), [&pickup](const std::weak_ptr<Clip>& w) { return w.lock().get() == &pickup; });
  if (!known) armed_.push_back(pickup.weak_from_this());
  if (openPanel && showsIn(pickup, *openPanel)) pickup.runtime().cues().beckon(pickup, true);
}

void PanelPickUps::opened(const Clip& panel) {
  for (const auto& w : armed_)
    if (auto p = w.lock(); p && showsIn(*p, panel)) p->runtime().cues().beckon(*p, true);
}

void PanelPickUps::taken(Clip& pickup) { pickup.runtime().cues().beckon(pickup, false); }

void PanelPickUps::closed(const Clip& panel) {
  for (const auto& w : armed_)
    if (auto p = w.lock(); p && panel.contains(*p)) p->runtime().cues().beckon(*p, false);
}

bool PanelPickUps::pulsing(const Clip& pickup) const { return pickup.attached() && pickup.runtime().cues().beckoning(pickup); }

}  // namespace tw
