/*
 * Works out where the veil and the padlock go, as transforms from each symbol's units to output
 * pixels. Both marks start from contentBounds(): veilMark() stretches the veil over one clip's
 * widened box, while lockMark() joins the boxes of a parent's dimmed children and lets
 * lockPlacement() size and place one padlock. Nothing is stored or painted here; no mark comes
 * back when the box is empty or the symbol can't be found.
 */
#include "platform/NotYetLook.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace tw::notyet {

Rect contentBounds(const Clip& c) {
  Rect r = c.ownBounds();
  for (const auto& k : c.children())
    if (k->visible) r = r.united(k->localMatrix().mapRect(contentBounds(*k)));
  return r;
}

Rect veilBox(const Clip& c) {
  const Rect r = contentBounds(c);
  // An empty box is returned unwidened, or the margin would give a clip that shows nothing a 6 by
  // 6 veil.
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
  // Tested before the clamps below, which would otherwise pull the padlock of a box off the output
  // back to its edge.
  if (!m.mapRect(box).intersects(Rect{0, 0, outW, outH})) return std::nullopt;
  Point centre = m.apply({box.x + box.w / 2, box.y});
  // The box's sides as drawn, back in stage units.
  const double w = std::hypot(m.a * box.w / ppuX, m.b * box.w / ppuY);
  const double h = std::hypot(m.c * box.h / ppuX, m.d * box.h / ppuY);
  // Shorter sides of 40, 80 and 200 units give 22, 44 and 110 before the limits, so the padlock is
  // 30, 44 and 56 units wide.
  const double units = std::max(kLockMinUnits, std::min(kLockUnits, kLockOfGroup * std::min(w, h)));
  const double k = symbolWidth > 0 ? units / symbolWidth : 1;
  // A thing at the top of the stage still shows its whole padlock.
  const double halfX = units * ppuX / 2, halfY = units * ppuY / 2;
  // std::clamp needs its low bound no higher than its high one, so an output narrower than the
  // padlock leaves the centre alone.
  if (outW > 2 * halfX) centre.x = std::clamp(centre.x, halfX, outW - halfX);
  if (outH > 2 * halfY) centre.y = std::clamp(centre.y, halfY, outH - halfY);
  return Affine{ppuX * k, 0, 0, ppuY * k, centre.x, centre.y};
}

Affine fitInto(const Rect& art, const Rect& target) {
  if (art.empty()) return Affine{};
  const double sx = target.w / art.w, sy = target.h / art.h;
  // Each axis scales by itself, so the art's proportions may change. Art from x 10, 20 wide, onto
  // a target from 0, 40 wide, gives scale 2 and shift -20.
  return Affine{sx, 0, 0, sy, target.x - art.x * sx, target.y - art.y * sy};
}

Rect symbolArtBox(const Symbol& s) {
  Rect r;
  for (const auto& a : s.art)
    if (a.span.covers(1)) r = r.united(a.rect);
  return r;
}

namespace {
// The runtime is asked for only once the clip is attached; a detached clip gets null, as for a
// missing symbol.
const Symbol* cueSymbol(const Clip& c, const char* name) { return c.attached() ? c.runtime().library().find(name) : nullptr; }
}  // namespace

std::optional<Mark> veilMark(const Clip& c, const Affine& m) {
  const Symbol* veil = cueSymbol(c, kVeil);
  const Rect box = veilBox(c);
  if (!veil || box.empty()) return std::nullopt;
  return Mark{veil, m * fitInto(symbolArtBox(*veil), box)};
}

std::optional<Mark> lockMark(const Clip& parent, const Affine& m, double ppuX, double ppuY, double outW, double outH) {
  const Rect box = dimmedChildrenBox(parent);
  if (box.empty()) return std::nullopt;
  const Symbol* lock = cueSymbol(parent, kLock);
  if (!lock) return std::nullopt;
  const Rect art = symbolArtBox(*lock);
  const std::optional<Affine> at = lockPlacement(box, m, ppuX, ppuY, art.w, outW, outH);
  if (!at) return std::nullopt;
  // The symbol's own art box moved so that its middle lands where the placement says.
  return Mark{lock, *at * Affine{1, 0, 0, 1, -(art.x + art.w / 2), -(art.y + art.h / 2)}};
}

}  // namespace tw::notyet
