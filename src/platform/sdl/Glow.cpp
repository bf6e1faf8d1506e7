// The glow halo: silhouette, three box blurs each way, strength; see Glow.h. Depends on SDL2.
#include "platform/sdl/Glow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tw {
namespace {

constexpr int kPasses = 3;  // three box passes come close to a gaussian

// One box blur of radius r along rows (step 1) or columns (step = stride) of a float image.
void boxPass(std::vector<float>& img, std::vector<float>& tmp, int w, int h, int r, bool horizontal) {
  if (r <= 0) return;
  const int lines = horizontal ? h : w;
  const int len = horizontal ? w : h;
  const std::size_t step = horizontal ? 1 : static_cast<std::size_t>(w);
  const float inv = 1.0f / float(2 * r + 1);
  tmp.resize(static_cast<std::size_t>(len));
  for (int l = 0; l < lines; ++l) {
    std::size_t base = horizontal ? static_cast<std::size_t>(l) * static_cast<std::size_t>(w) : static_cast<std::size_t>(l);
    auto at = [&](int i) -> float { return (i < 0 || i >= len) ? 0.0f : img[base + static_cast<std::size_t>(i) * step]; };
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += at(i);
    for (int i = 0; i < len; ++i) {
      tmp[static_cast<std::size_t>(i)] = sum * inv;
      sum += at(i + r + 1) - at(i - r);
    }
    for (int i = 0; i < len; ++i) img[base + static_cast<std::size_t>(i) * step] = tmp[static_cast<std::size_t>(i)];
  }
}

}  // namespace

GlowImage makeGlow(SDL_Surface* art, double blurX, double blurY, double strength) {
  GlowImage out;
  if (!art) return out;
  SDL_Surface* src = SDL_ConvertSurfaceFormat(art, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!src) return out;
  // A box of width b, three times over, spreads the edge about b pixels, as the editor's blur does.
  const int rx = std::max(0, static_cast<int>(std::lround(blurX)) / 2);
  const int ry = std::max(0, static_cast<int>(std::lround(blurY)) / 2);
  out.padX = kPasses * rx + 1;
  out.padY = kPasses * ry + 1;
  const int w = src->w + 2 * out.padX, h = src->h + 2 * out.padY;
  std::vector<float> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f), tmp;
  SDL_LockSurface(src);
  for (int y = 0; y < src->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch);
    float* dst = &alpha[static_cast<std::size_t>(y + out.padY) * static_cast<std::size_t>(w) + static_cast<std::size_t>(out.padX)];
    for (int x = 0; x < src->w; ++x) dst[x] = float(row[x] >> 24) / 255.0f;
  }
  SDL_UnlockSurface(src);
  SDL_FreeSurface(src);
  for (int p = 0; p < kPasses; ++p) boxPass(alpha, tmp, w, h, rx, true);
  for (int p = 0; p < kPasses; ++p) boxPass(alpha, tmp, w, h, ry, false);

  out.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out.surface) return out;
  const float k = float(std::max(0.0, strength));
  SDL_LockSurface(out.surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out.surface->pixels) + y * out.surface->pitch);
    const float* a = &alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
    for (int x = 0; x < w; ++x) {
      float v = std::min(1.0f, a[x] * k);
      auto byte = static_cast<std::uint32_t>(std::lround(v * 255.0f));
      row[x] = (byte << 24) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(out.surface);
  SDL_SetSurfaceBlendMode(out.surface, SDL_BLENDMODE_BLEND);
  return out;
}

}  // namespace tw
