// Close-up panels: an inspected item's panel slides in, the strip stays usable, and closing it
// restores the holder icon from the flags and either shows it again or takes it out for good.
#include "engine/PanelSlide.h"
#include "engine/RoomEngine.h"
#include "engine/RoomNames.h"
#include "platform/Cues.h"
#include "shell/RootApi.h"

namespace tw {

const Panel* RoomEngine::panelOfItem(int item) const {
  for (const auto& p : data_.panels)
    if (p.item == item) return &p;
  return nullptr;
}

const Panel* RoomEngine::panelNumbered(int n) const {
  for (const auto& p : data_.panels)
    if (p.panel == n) return &p;
  return nullptr;
}

const Clip* RoomEngine::openPanelClip() const { return panelvar1 && openPanel > 0 ? findChild(panelName(openPanel)) : nullptr; }

void RoomEngine::openPanelOf(const Panel& p) {
  if (RootApi* r = root()) r->ophide().visible = true;
  child("panel_stop").visible = true;
  // An inspected item is looked at, never used: the selection goes, the slot keeps its glow.
  dummy = 0;
  panelvar1 = true;
  openPanel = p.panel;
  strip.icon(p.item).visible = false;
  Clip& panel = child(panelName(p.panel));
  slidePanelIn(panel, data_.slide.seconds);
  runtime().cues().play(Sfx::Slide);
  takeables.opened(panel);
  Clip& close = panel.child(numbered(names::kClose, p.panel));
  close.buttonMode = true;
  close.on(Pointer::Click, this, &RoomEngine::closefunc);
}

void RoomEngine::closefunc(PointerEvent& e) {
  int n = numberAfter(e.currentTarget->name, names::kClose);
  const Panel* p = panelNumbered(n);
  // A second click while the panel slides out, or the close of a panel that is not open: nothing.
  if (!p || !panelvar1 || openPanel != n) return;
  e.currentTarget->off(Pointer::Click, this, &RoomEngine::closefunc);
  Clip& panel = child(panelName(n));
  if (RootApi* r = root()) r->ophide().visible = false;
  slidePanelOut(panel, data_.slide.seconds, data_.slide.out);
  runtime().cues().play(Sfx::Slide);
  takeables.closed(panel);
  dummy = 0;
  child("panel_stop").visible = false;
  panelvar1 = false;
  openPanel = 0;
  for (const auto& line : p->lines)
    if (holds(line.when)) runActs(line.acts, panel, p->item);
  const Ending& end = p->ending;
  if (end.when.empty() || !holds(end.when)) {
    if (strip.holds(p->item)) {
      Clip& icon = strip.icon(p->item);
      icon.visible = true;
      icon.clearGlow();
    }
  } else if (!flags_.get(end.guard)) {
    flags_.set(end.guard);
    removeItem(p->item);
  }
  fillnull();
}

}  // namespace tw
