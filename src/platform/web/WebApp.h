// The game in a phone's browser: the page (page/) loads the module and its data, then drives
// it through the functions below. The page calls tw_frame with wall time when the game has
// something to do (input came, a timer is due, something moves, a picture arrived): the runtime
// catches up (the sleep it was promised, and at most 250 ms past it, as on the desktop) and the
// canvas is drawn again only when something drawn changed, or the canvas was resized; then
// tw_wait says when to call again, so a still scene leaves the page asleep. Pointer events arrive once each, in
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
// After a frame: how long the page may sleep before the game needs the next one, in ms: 0 while
// something moves (the next display frame), -1 while nothing is due at all (until input comes).
double tw_wait();
// Brings the game's clock to wall time before input is handed in, so what a tap starts after a
// long sleep starts now, not back when the page fell asleep.
void tw_sync(double nowMs);
// While the player looks (the page is about to sleep): hands the page the pictures of what a tap
// may show next, at the canvas's size, to make at idle moments. Does nothing on a stage it prepared.
void tw_prepare(int canvasW, int canvasH);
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
