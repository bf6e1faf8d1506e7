// Pictures drawn in a colour (a halo in its glow's colour, a not-yet or muted clip's darker art)
// made into that colour once and kept, so a frame copies them plainly: on a software renderer a
// tinted copy costs several plain ones, every frame. A copy is keyed by what its texture shows
// (a key that outlives the texture, see Damage.h's PaintKey) and the colour; least recently drawn
// out first once past a budget that follows the output's size.
// Also, for the software renderer, turned pictures made once at their angle (its rotate-copy
// scales and turns the whole picture again on every draw), kept the same way.
// Limits: a renderer without render targets gets the texture itself back (drawn tinted as before).
// Depends on SDL2 and TextureCache.h.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/sdl/TextureCache.h"

namespace tw {

class TintCache {
 public:
  explicit TintCache(SDL_Renderer* renderer) : renderer_(renderer), cache_(kMinBytes) {}

  // The texture (of content `content`) made in rgb: drawn untinted it paints what the texture
  // drawn tinted in rgb paints. Call outside any frame being painted: it draws into a target of
  // its own. The texture itself when rgb is white or no copy can be made.
  SDL_Texture* tinted(SDL_Texture* texture, std::uint64_t content, SDL_Color rgb);
  // The texture as the software renderer's rotate-copy (SDL_RenderCopyExF of dst, angle, flip)
  // paints it, made once into a texture of its own that a plain copy at `at` paints pixel for
  // pixel the same; `content` names the texture's pixels, angle, size and flip. Null when it
  // cannot be made (draw it turned as before).
  SDL_Texture* turned(SDL_Texture* texture, std::uint64_t content, const SDL_FRect& dst, double angle, SDL_RendererFlip flip, SDL_Rect& at);
  void fitScreen(int w, int h);
  // Ends a frame: what it did not draw may go.
  void endFrame();

 private:
  SDL_Texture* paintNew(SDL_Texture* texture, int w, int h, const std::function<void()>& paint);
  static constexpr std::size_t kMinBytes = 4u << 20;
  SDL_Renderer* renderer_;
  TextureCache<std::pair<std::uint64_t, std::uint32_t>, bool> cache_;
  std::uint64_t frame_ = 1;
  bool unable_ = false;
};

}  // namespace tw
