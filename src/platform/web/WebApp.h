// The game in a phone's browser: the page (page/) loads the module and its data, then drives
// it through the functions below. Each display frame the page calls tw_frame with wall time: the
// runtime catches up (at most 250 ms a step, as on the desktop) and the canvas is drawn again only
// when something drawn changed, or the canvas was resized. Pointer events arrive once each, in
// canvas pixels (the page listens to pointer events only, and keeps a drag's pointer by capture);
// the browser's back button arrives as the back key; the page hidden or shown as deactivate and activate.
// Depends on emscripten and the page's TarnwickWeb object.
#pragma once

#include <functional>

#include "platform/ClassRegistry.h"

namespace tw {
// Starts the game on the page with the game's classes; the page drives it from then on. Returns
// non-zero when the game's files cannot be read (the page then says so).
int runWebGame(const std::function<void(ClassRegistry&)>& registerClasses);
}  // namespace tw

extern "C" {
// Wall time in ms; the canvas in device pixels; force: draw even if nothing changed (a picture the
// page was still decoding has arrived). Returns what the page must do: bit 0 end the game, bit 1
// keep the screen awake.
int tw_frame(double nowMs, int canvasW, int canvasH, int force);
// kind: 0 move, 1 down, 2 up; x, y in stage units.
void tw_pointer(int kind, double x, double y);
// True when the game took the back key (the page then stays).
int tw_back();
void tw_focus(int active);
// Tests on a clock of their own: the page stops following wall time and advances it by hand.
void tw_advance(double ms);
// A driver question ("print PATH", "expect PATH.FIELD VALUE") and its one-line answer.
const char* tw_inspect(const char* command);
}
