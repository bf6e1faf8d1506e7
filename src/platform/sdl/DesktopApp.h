// The desktop game loop on SDL2: a window (full screen by default), the stage stretched to fill it
// (width and height each on its own), mouse and touch as the runtime's pointer, Escape and the
// system back key as the back key, focus as activate and deactivate, and the runtime advanced to
// wall time. It draws only when something drawn changed (or the window needs it) and sleeps
// between due events otherwise, so an idle scene costs next to nothing.
// Limits: one finger at a time (further fingers are ignored while one is down); the left mouse
// button only; a step of wall time longer than 250 ms (a stall, a suspended laptop) advances the
// game by 250 ms only.
// Depends on SDL2 (video, events, an accelerated renderer or the software one) and Renderer.
#pragma once

#include <filesystem>

#include "platform/Runtime.h"

namespace tw {

struct DesktopOptions {
  bool windowed = false;          // a 1056 x 620 resizable window instead of full screen
  double quitAfterSeconds = 0;    // above 0: ends by itself after that long (tests, benchmarks)
  std::filesystem::path artCacheDir;  // rasterised pictures kept between runs; empty: none
  bool countRedraws = false;      // prints at the end the frames drawn after the first ("redraws: N")
                                  // and the loop's wake-ups per second
};

// Runs until the window is closed or the game exits; returns the exit code (2: no display).
int runDesktop(Runtime& rt, const std::filesystem::path& fontsDir, const DesktopOptions& o);

}  // namespace tw
