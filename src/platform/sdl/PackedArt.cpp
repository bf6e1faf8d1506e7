// Pictures packed small in memory; see PackedArt.h.
#include "platform/sdl/PackedArt.h"

#include <zstd.h>

namespace tw {

// Streams the rows into one zstd frame, leaving out any padding past each row, so
// unpackPictureInto can restore them in a single call. A refusal before compression leaves `out`
// untouched; a later failure leaves it partly filled.
bool packPicture(const SDL_Surface* s, bool opaque, PackedPicture& out) {
  if (!s || s->format->BytesPerPixel != 4 || s->w < 1 || s->h < 1 || SDL_MUSTLOCK(s)) return false;
  ZSTD_CCtx* z = ZSTD_createCCtx();
  if (!z) return false;
  ZSTD_CCtx_setParameter(z, ZSTD_c_compressionLevel, 1);
  out.w = s->w;
  out.h = s->h;
  out.format = s->format->format;
  out.opaque = opaque;
  out.bytes.clear();
  // Row by row into a small buffer, so packing never holds a second copy of the whole picture.
  unsigned char chunk[64 * 1024];
  const std::size_t rowBytes = static_cast<std::size_t>(s->w) * 4;
  bool ok = true;
  for (int y = 0; y < s->h && ok; ++y) {
    ZSTD_inBuffer in{static_cast<const unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, rowBytes, 0};
    const ZSTD_EndDirective mode = y + 1 == s->h ? ZSTD_e_end : ZSTD_e_continue;
    for (;;) {
      ZSTD_outBuffer o{chunk, sizeof chunk, 0};
      const std::size_t left = ZSTD_compressStream2(z, &o, &in, mode);
      if (ZSTD_isError(left)) {
        ok = false;
        break;
      }
      out.bytes.insert(out.bytes.end(), chunk, chunk + o.pos);
      // A middle row is done once zstd has taken all its input, even if output is still held
      // inside; the last must loop until nothing is left to flush, or the frame would be cut
      // short.
      if (mode == ZSTD_e_end ? left == 0 : in.pos == in.size) break;
    }
  }
  ZSTD_freeCCtx(z);
  out.bytes.shrink_to_fit();
  return ok;
}

bool unpackPictureInto(const PackedPicture& p, void* pixels, int pitch) {
  // Rows were packed without gaps, so the target's pitch must be exactly four bytes a pixel.
  if (p.w < 1 || p.h < 1 || p.bytes.empty() || !pixels || pitch != p.w * 4) return false;
  const std::size_t want = static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h) * 4;
  const std::size_t got = ZSTD_decompress(pixels, want, p.bytes.data(), p.bytes.size());
  // A short result fails too: a 100 x 50 picture must give exactly 20000 bytes.
  return !ZSTD_isError(got) && got == want;
}

SDL_Surface* unpackPicture(const PackedPicture& p) {
  if (p.w < 1 || p.h < 1 || p.bytes.empty()) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, p.format);
  if (!s) return nullptr;
  if (!unpackPictureInto(p, s->pixels, s->pitch)) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace tw
