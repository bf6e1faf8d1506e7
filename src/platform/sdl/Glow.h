// The glow halo: the silhouette of a picture, blurred and made stronger, as the editor's glow
// filter draws it behind a clip. Pure pixel work on SDL surfaces; depends on SDL2 only.
// Limits: three box-blur passes stand in for a gaussian; the halo is white, coloured when drawn.
#pragma once

#include <SDL.h>

namespace tw {

struct GlowImage {
  SDL_Surface* surface = nullptr;  // owned by the caller; ARGB8888, white with the halo's alpha
  int padX = 0, padY = 0;          // how far the halo reaches past the picture on each side, in pixels
};

// blurX, blurY: the blur in pixels; strength multiplies the halo's alpha, clamped to opaque.
// Null surface when `art` is null or cannot be read.
GlowImage makeGlow(SDL_Surface* art, double blurX, double blurY, double strength);

}  // namespace tw
