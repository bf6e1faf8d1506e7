// The frame kept from one draw to the next: the stage is painted into a texture of the game's own
// (a render target) and that texture is copied over the whole output every frame, so a frame
// paints only what changed since the last (Damage.h) and still presents a whole picture, whatever
// the window system keeps of its back buffer. A new output size, or a target the device lost,
// starts it over: the next frame paints everything once.
// Limits: a renderer without render targets keeps nothing (begin is false; the caller paints the
// whole frame straight to the output).
// Depends on SDL2.
#pragma once

#include <SDL.h>

namespace tw {

class ComposedFrame {
 public:
  explicit ComposedFrame(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ComposedFrame();
  ComposedFrame(const ComposedFrame&) = delete;
  ComposedFrame& operator=(const ComposedFrame&) = delete;

  // Paints from now on into the kept frame, made w x h; false when the renderer cannot.
  bool begin(int w, int h);
  // The kept frame holds the last frame painted (false: new, resized or lost: paint it whole).
  bool holds() const { return holds_; }
  // What the kept frame holds is no longer the last frame (the device reset its targets, or the
  // last frame was painted straight to the output).
  void lose() { holds_ = false; }
  // Back to the output, with the kept frame copied over every pixel of it.
  void end();

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_ = nullptr;
  int w_ = 0, h_ = 0;
  bool holds_ = false, unable_ = false;
};

}  // namespace tw
