// Tinted copies made once; see TintCache.h.
#include "platform/sdl/TintCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tw {

// A new target texture w x h, cleared to transparent, with paint() drawing texture's pixels into
// it unblended; the renderer's target, draw colour and blend, and the texture's blend, as they
// were. Null when SDL cannot make or target it.
SDL_Texture* TintCache::paintNew(SDL_Texture* texture, int w, int h, const std::function<void()>& paint) {
  SDL_Texture* made = w > 0 && h > 0 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h) : nullptr;
  if (!made) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE, blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  SDL_GetTextureBlendMode(texture, &blend);
  if (SDL_SetRenderTarget(renderer_, made) == 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    paint();
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(made, blend);
  } else {
    SDL_DestroyTexture(made);
    made = nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  return made;
}

SDL_Texture* TintCache::tinted(SDL_Texture* texture, std::uint64_t content, SDL_Color rgb) {
  if (!texture || unable_ || (rgb.r == 255 && rgb.g == 255 && rgb.b == 255)) return texture;
  const std::pair<std::uint64_t, std::uint32_t> key{content, std::uint32_t{rgb.r} << 16 | std::uint32_t{rgb.g} << 8 | rgb.b};
  if (auto* e = cache_.find(key, frame_)) return e->texture ? e->texture : texture;
  if (!SDL_RenderTargetSupported(renderer_)) {
    unable_ = true;
    return texture;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(texture, &scale);
  SDL_Texture* made = paintNew(texture, w, h, [&] {
    // Every pixel in the colour, its alpha as it was.
    SDL_SetTextureColorMod(texture, rgb.r, rgb.g, rgb.b);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
  });
  if (made) SDL_SetTextureScaleMode(made, scale);
  // A copy that could not be made is remembered too: drawn tinted, not tried every frame.
  auto& e = cache_.put(key, made, w, h, true, frame_);
  return e.texture ? e.texture : texture;
}

SDL_Texture* TintCache::turned(SDL_Texture* texture, std::uint64_t content, const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                              SDL_Rect& at) {
  if (!texture || unable_ || !(dst.w > 0) || !(dst.h > 0)) return nullptr;
  // The turned picture spreads at most half its height left of its rect and half its width
  // above it; the rotate-copy places it from the rect's whole-pixel corner.
  const int mx = static_cast<int>(std::ceil(dst.h / 2)) + 3, my = static_cast<int>(std::ceil(dst.w / 2)) + 3;
  const int w = mx + static_cast<int>(std::ceil(dst.w / 2 + (dst.w + dst.h) / 2)) + 3;
  const int h = my + static_cast<int>(std::ceil(dst.h / 2 + (dst.w + dst.h) / 2)) + 3;
  at = SDL_Rect{static_cast<int>(dst.x) - mx, static_cast<int>(dst.y) - my, w, h};
  const std::pair<std::uint64_t, std::uint32_t> key{content, 1u << 24};  // no colour has that bit
  if (auto* e = cache_.find(key, frame_)) return e->texture;
  if (!SDL_RenderTargetSupported(renderer_)) {
    unable_ = true;
    return nullptr;
  }
  SDL_Texture* made = paintNew(texture, w, h, [&] {
    // The turned pixels as they are, alpha and all: blended when the copy is drawn.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_FRect place{static_cast<float>(mx), static_cast<float>(my), dst.w, dst.h};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &place, angle, nullptr, flip);
  });
  auto& e = cache_.put(key, made, w, h, true, frame_);
  return e.texture;
}

void TintCache::fitScreen(int w, int h) {
  // Half a screen's worth: the few dimmed controls and halos a scene shows at once.
  const std::size_t screen = static_cast<std::size_t>(std::max(w, 1)) * static_cast<std::size_t>(std::max(h, 1)) * 4;
  cache_.setCap(std::max(kMinBytes, screen / 2));
}

void TintCache::endFrame() {
  cache_.trim(frame_);
  ++frame_;
}

}  // namespace tw
