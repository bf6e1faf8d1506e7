// The kept frame as a render target; see ComposedFrame.h.
#include "platform/sdl/ComposedFrame.h"

namespace tw {

ComposedFrame::~ComposedFrame() {
  if (target_) SDL_DestroyTexture(target_);
}

bool ComposedFrame::begin(int w, int h) {
  if (unable_ || !renderer_ || w < 1 || h < 1) return false;
  if (inPlace_) {
    if (w != w_ || h != h_) holds_ = false;
    w_ = w;
    h_ = h;
    return true;
  }
  if (!target_ || w != w_ || h != h_) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    holds_ = false;
    if (!SDL_RenderTargetSupported(renderer_)) {
      unable_ = true;
      return false;
    }
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) return false;  // perhaps too big for now: painted straight, tried again next frame
    // Copied over the output as it stands, pixel for pixel.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    w_ = w;
    h_ = h;
  }
  if (SDL_SetRenderTarget(renderer_, target_) != 0) {
    holds_ = false;
    return false;
  }
  return true;
}

void ComposedFrame::end() {
  holds_ = true;
  if (inPlace_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
}

}  // namespace tw
