#include "platform/NotYetLook.h"

#include <algorithm>
#include <cmath>

namespace tw::notyet {

Rect contentBounds(const Clip& c) {
  Rect r = c.ownBounds();
  for (const auto& k : c.children())
    if (k->visible) r = r.united(k->localMatrix().mapRect(contentBounds(*k)));
  return r;
}

Rect veilBox(const Clip& c) {
  const Rect r = contentBounds(c);
  if (r.empty()) return r;
  return Rect{r.x - kVeilMargin, r.y - kVeilMargin, r.w + 2 * kVeilMargin, r.h + 2 * kVeilMargin};
}

Rect dimmedChildrenBox(const Clip& parent) {
  Rect box;
  for (const auto& k : parent.children())
    if (k->visible && k->dimmed && k->alpha > 0) box = box.united(k->localMatrix().mapRect(contentBounds(*k)));
  return box;
}

std::optional<Affine> lockPlacement(const Rect& box, const Affine& m, double ppuX, double ppuY, double symbolWidth, double outW,
                                    double outH) {
  if (!m.mapRect(box).intersects(Rect{0, 0, outW, outH})) return std::nullopt;
  Point centre = m.apply({box.x + box.w / 2, box.y});
  // The box's sides as drawn, back in stage units.
  const double w = std::hypot(m.a * box.w / ppuX, m.b * box.w / ppuY);
  const double h = std::hypot(m.c * box.h / ppuX, m.d * box.h / ppuY);
  const double units = std::max(kLockMinUnits, std::min(kLockUnits, kLockOfGroup * std::min(w, h)));
  const double k = symbolWidth > 0 ? units / symbolWidth : 1;
  // A thing at the top of the stage still shows its whole padlock.
  const double halfX = units * ppuX / 2, halfY = units * ppuY / 2;
  if (outW > 2 * halfX) centre.x = std::clamp(centre.x, halfX, outW - halfX);
  if (outH > 2 * halfY) centre.y = std::clamp(centre.y, halfY, outH - halfY);
  return Affine{ppuX * k, 0, 0, ppuY * k, centre.x, centre.y};
}

Affine fitInto(const Rect& art, const Rect& target) {
  if (art.empty()) return Affine{};
  const double sx = target.w / art.w, sy = target.h / art.h;
  return Affine{sx, 0, 0, sy, target.x - art.x * sx, target.y - art.y * sy};
}

Rect symbolArtBox(const Symbol& s) {
  Rect r;
  for (const auto& a : s.art)
    if (a.span.covers(1)) r = r.united(a.rect);
  return r;
}

}  // namespace tw::notyet
