// A rasterised picture packed small in memory (zstd at level 1). The game's flat art
// packs 25 to 40 times smaller at full screen, so the pictures of every scene a tap may show can
// wait packed beside the texture cache, and unpacking one costs a fraction of rasterising it.
// Depends on SDL2 (surfaces) and zstd.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tw {

struct PackedPicture {
  int w = 0, h = 0;
  std::uint32_t format = 0;  // the surface's pixel format, kept as it was
  bool opaque = false;
  std::vector<unsigned char> bytes;
};

// False when the surface is not 32-bit or zstd fails; safe on any thread.
bool packPicture(const SDL_Surface* surface, bool opaque, PackedPicture& out);
// A new surface with the picture's pixels; null when the bytes are not a packed picture of its size.
SDL_Surface* unpackPicture(const PackedPicture& packed);
// The picture's pixels into rows of `pitch` bytes (w x h of its format); false as above.
bool unpackPictureInto(const PackedPicture& packed, void* pixels, int pitch);

}  // namespace tw
