/*
 * Places a panel and tweens its x between the fixed places; sliding out leaves the panel visible,
 * so callers use their own state to tell open from closed.
 */
#include "engine/PanelSlide.h"

#include "platform/Clip.h"
#include "platform/Runtime.h"

namespace tw {

void slidePanelIn(Clip& panel, double seconds) {
  panel.visible = true;
  panel.x = PanelPlaces::kStartX;
  panel.y = PanelPlaces::kY;
  panel.runtime().tweens().to(panel, Prop::X, PanelPlaces::kOpenX, seconds);
}

void slidePanelOut(Clip& panel, double seconds, PanelSlide::Out out) {
  panel.y = PanelPlaces::kY;
  double to = out == PanelSlide::Out::Left ? PanelPlaces::kStartX : PanelPlaces::kRightX;
  panel.runtime().tweens().to(panel, Prop::X, to, seconds);
}

}  // namespace tw
