/*
 * Turns a list of prospects into calls of the backend's standing() and pictures(), each with a
 * matrix to output pixels. walk() picks between a clip that keeps its frame and one that changes
 * it; onFrame() then keeps the children already there and has fresh() lay out the others from the
 * library, going down through their symbols. Clips are only read.
 */
#include "platform/ProspectWalk.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace tw {

void ProspectWalk::walk(const std::vector<Prospect>& prospects, const Affine& out) {
  for (const auto& p : prospects) {
    if (!p.clip || !p.clip->onStage()) continue;
    const Clip* parent = p.clip->parent();
    // A given place replaces only x and y; the clip keeps its present scale and rotation.
    const Affine local = p.at ? Affine::of(p.at->x, p.at->y, p.clip->scaleX, p.clip->scaleY, p.clip->rotation) : p.clip->localMatrix();
    const Affine m = out * (parent ? parent->stageMatrix() : Affine{}) * local;
    if (p.frame < 1 || p.frame == p.clip->currentFrame()) standing(*p.clip, m, true);
    else onFrame(*p.clip, p.frame, m);
  }
}

void ProspectWalk::onFrame(const Clip& c, int frame, const Affine& m) {
  const Symbol* sym = c.symbol();
  if (!sym) return;
  frame = std::clamp(frame, 1, sym->frames);
  pictures(*sym, frame, m, false);
  for (const auto& def : sym->children) {
    if (!def.span.covers(frame) || def.kind != ChildKind::Symbol || !def.visible || def.alpha <= 0) continue;
    // A child that lives on both frames stays, as it stands; the others start on their frame 1.
    const Clip* kept = def.span.covers(c.currentFrame()) ? c.findChild(def.name) : nullptr;
    // A child expected to stay but not found on the clip is laid out afresh like a new one.
    if (kept) standing(*kept, m * kept->localMatrix(), false);
    else if (const Symbol* child = c.runtime().library().find(def.symbol))
      fresh(c.runtime().library(), *child, m * Affine::of(def.x, def.y, def.scaleX, def.scaleY, def.rotation), 0);
  }
}

void ProspectWalk::fresh(const Library& lib, const Symbol& sym, const Affine& m, int depth) {
  if (depth > 32) return;  // a layout that holds itself
  pictures(sym, 1, m, false);
  // These later frames bring only their small pictures; children are walked for frame 1 alone.
  for (int f = 2; f <= sym.frames && f <= kFramesAhead; ++f) pictures(sym, f, m, true);
  for (const auto& def : sym.children) {
    if (!def.span.covers(1) || def.kind != ChildKind::Symbol || !def.visible || def.alpha <= 0) continue;
    if (const Symbol* child = lib.find(def.symbol))
      fresh(lib, *child, m * Affine::of(def.x, def.y, def.scaleX, def.scaleY, def.rotation), depth + 1);
  }
}

}  // namespace tw
