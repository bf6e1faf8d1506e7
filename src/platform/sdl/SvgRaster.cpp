// SVG to pixels with librsvg and cairo; see SvgRaster.h.
#include "platform/sdl/SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>

namespace tw {

// Lets cairo draw the SVG directly into the memory of a new SDL surface, then turns the colours
// from premultiplied to straight alpha in place. Each failure gives null with a reason in error;
// on success the caller owns the surface. surfaceOpaque scans such pixels for full alpha.
SDL_Surface* rasteriseSvg(const std::string& sizedSvg, int w, int h, std::string& error) {
  if (w < 1 || h < 1) {
    error = "no pixels to draw";
    return nullptr;
  }
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sizedSvg.data()), sizedSvg.size(), &err);
  // Prefers librsvg's own message to the given one and releases the error and the handle, but not
  // the surface: a caller that has one frees it first.
  auto fail = [&](const char* what) -> SDL_Surface* {
    error = std::string("librsvg: ") + (err && err->message ? err->message : what);
    if (err) g_error_free(err);
    if (handle) g_object_unref(handle);
    return nullptr;
  };
  if (!handle) return fail("unreadable");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return fail("no memory for the picture");
  // cairo's ARGB32 is SDL's ARGB8888 in native order: it draws straight into the surface.
  if (s->pitch != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)) {
    SDL_FreeSurface(s);
    return fail("unexpected row length");
  }
  cairo_surface_t* target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels), CAIRO_FORMAT_ARGB32, w, h, s->pitch);
  cairo_t* cr = cairo_create(target);
  const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &err) != 0;
  // cairo only borrows the pixels, so it must be finished with them before they are read below or
  // freed.
  cairo_destroy(cr);
  cairo_surface_finish(target);
  cairo_surface_destroy(target);
  if (!drawn) {
    SDL_FreeSurface(s);
    return fail("cannot draw it");
  }
  g_object_unref(handle);
  // cairo keeps colours multiplied by alpha; textures blend straight colours.
  auto* row = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < h; ++y, row += s->pitch) {
    auto* px = reinterpret_cast<std::uint32_t*>(row);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = px[x];
      const std::uint32_t a = p >> 24;
      // Full alpha leaves colours as they are, and zero alpha would divide by zero.
      if (a == 255 || a == 0) continue;
      // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives 16384 / 128 = 128.
      auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
      px[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
    }
  }
  return s;
}

bool surfaceOpaque(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  if (!f->Amask) return true;
  // Pixels that cannot be read directly as 32-bit values count as not opaque, so false can also
  // mean undecided.
  if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    const auto* px = reinterpret_cast<const std::uint32_t*>(row);
    for (int x = 0; x < surface->w; ++x)
      if ((px[x] & f->Amask) != f->Amask) return false;
  }
  return true;
}

}  // namespace tw
