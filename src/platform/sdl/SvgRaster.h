// An SVG text made into pixels by librsvg with cairo: the viewport is exactly w x h, and the text
// carries its own size and aspect rule (ArtCache's template stretches the viewBox to it). Chosen
// over SDL2_image's loader, which took 2 to 4 times as long on the rooms' art at 2340 x 1080.
// References to other files in the text are not followed. Safe on any thread (a handle a call).
// Depends on SDL2 (surfaces), librsvg and cairo.
#pragma once

#include <SDL.h>

#include <string>

namespace tw {

// A new ARGB8888 surface of w x h with straight (not premultiplied) alpha; null with a reason.
SDL_Surface* rasteriseSvg(const std::string& sizedSvg, int w, int h, std::string& error);
// Every pixel fully opaque.
bool surfaceOpaque(const SDL_Surface* surface);

}  // namespace tw
