// The "not yet" look of a control or puzzle that will work later (Cues::dim): every backend draws
// a dimmed clip a little darker under a cool grey veil the size of its picture, and the dimmed
// children of one clip together carry one padlock, hung on the middle of their top edge, so a row
// of dials or a grid of tiles reads as one locked thing rather than nine, and the faces under it
// stay readable. This file says where the veil and the padlock
// go; each backend paints them with its own art path, from the two symbols below, so the desktop,
// the shots and the browser draw the same picture. A library without the symbols (a test's small
// one) draws only the darker shade. Drawing only: hit tests, bounds and prints never see it.
#pragma once

#include <optional>

#include "platform/Clip.h"

namespace tw::notyet {

inline constexpr const char* kVeil = "CueNotYetVeil";
inline constexpr const char* kLock = "CueNotYetLock";
// The colour factor of a dimmed clip under its veil, and of a muted one (Cues::mute: busy for a
// moment, no padlock).
inline constexpr double kDimmedShade = 0.8;
inline constexpr double kMutedShade = 0.5;
// How far the veil reaches past the picture, in the clip's units.
inline constexpr double kVeilMargin = 3;
// The padlock's width on the stage: at most kLockUnits, and no more than kLockOfGroup of the
// shorter side of what it locks, but never below kLockMinUnits.
inline constexpr double kLockUnits = 56;
inline constexpr double kLockOfGroup = 0.55;
inline constexpr double kLockMinUnits = 30;

// The clip's own art and its visible children's, in its own units (an upright box).
Rect contentBounds(const Clip& c);
// The veil over a dimmed clip, in its own units; empty when it shows nothing.
Rect veilBox(const Clip& c);
// The box, in parent's units, that its visible dimmed children cover together; empty when none.
Rect dimmedChildrenBox(const Clip& parent);

// The padlock on `box` (parent's units) drawn under m (parent's units to output pixels, whose
// pixels a stage unit are ppuX by ppuY): a transform from the padlock symbol's units, centred on
// the middle of the box's top edge (kept on the output of outW x outH pixels), upright and at its
// stage size whatever the parent's scale or turn. None when the box lies wholly off the output (a
// panel waiting beside the stage).
std::optional<Affine> lockPlacement(const Rect& box, const Affine& m, double ppuX, double ppuY, double symbolWidth, double outW,
                                    double outH);
// Maps the symbol's own art box onto `target` (both in local units).
Affine fitInto(const Rect& art, const Rect& target);
// The union of a symbol's art on frame 1.
Rect symbolArtBox(const Symbol& s);

// A mark to paint: its symbol and the transform from the symbol's units to output pixels.
struct Mark {
  const Symbol* symbol;
  Affine at;
};
// The veil over the dimmed clip c drawn under m (c's units to output pixels); none when the clip
// shows nothing or its library has no veil.
std::optional<Mark> veilMark(const Clip& c, const Affine& m);
// The one padlock over the dimmed children of `parent` drawn under m (as lockPlacement).
std::optional<Mark> lockMark(const Clip& parent, const Affine& m, double ppuX, double ppuY, double outW, double outH);

}  // namespace tw::notyet
