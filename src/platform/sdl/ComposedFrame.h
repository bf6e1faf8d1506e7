// The frame kept from one draw to the next, so a frame paints only what changed since the last
// (Damage.h) and still presents a whole picture. A GPU's back buffer is not kept from one present
// to the next, so there the stage is painted into a texture of the game's own (a render target)
// that is copied over the whole output every frame. The software renderer paints into a surface
// that nothing else touches (the window's, or a shot's), which keeps the last frame by itself:
// there the output is the kept frame, and nothing is copied. A new output size, or a frame the
// device or the window lost, starts it over: the next frame paints everything once.
// Limits: an accelerated renderer without render targets keeps nothing (begin is false; the
// caller paints the whole frame straight to the output).
// Depends on SDL2.
#pragma once

#include <SDL.h>

namespace tw {

class ComposedFrame {
 public:
  // inPlace: the output keeps what was painted on it (a software renderer's surface).
  ComposedFrame(SDL_Renderer* renderer, bool inPlace) : renderer_(renderer), inPlace_(inPlace) {}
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
  // Back to the output, with the kept frame copied over every pixel of it (unless it is the output).
  void end();

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_ = nullptr;
  int w_ = 0, h_ = 0;
  bool inPlace_;
  bool holds_ = false, unable_ = false;
};

}  // namespace tw
