// Draws the clip tree with SDL_Renderer: every visible clip's SVG art for its current frame, text
// fields, check boxes and glows, in logical stage units scaled to the output (width and height
// each on its own, so the stage fills the output). Each picture goes through its clip's full
// affine transform as two textured triangles (SDL_RenderGeometry), so rotation, scale and flips
// nest correctly; alpha multiplies down the tree.
// Limits: a glow haloes the clip's own art only (not its children, not text); alpha is applied to
// each picture by itself, so overlapping children of a half-transparent clip show through each
// other. A software renderer samples triangles without filtering, so there a picture turned
// without skew is drawn with its smooth rotate-copy instead; a skewed one stays unfiltered.
// Depends on SDL2, SDL2_image (SVG) and SDL2_ttf (text); see ArtCache.h and TextLayout.h.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>

#include "platform/Clip.h"
#include "platform/sdl/ArtCache.h"
#include "platform/sdl/TextLayout.h"

namespace tw {

class CheckBox;
class TextField;

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, std::filesystem::path fontsDir, std::ostream& log = std::cerr);

  // Draws the stage and everything on it; the caller clears and presents.
  void draw(const Clip& stage, double pixelsPerUnitX, double pixelsPerUnitY);

  // At most this many pixels of new SVG rasterisation a frame: beyond it a picture changing size
  // (a scale tween) is drawn from its nearest cached size and made exact in a later frame.
  // Unlimited by default, as shots want every picture exact at once.
  void setRasterBudget(std::uint64_t pixels) { budget_ = pixels; }
  // The last frame drew a stand-in: draw again soon even if nothing changed.
  bool wantsRedraw() const { return stale_; }

 private:
  void drawClip(const Clip& c, const Affine& m, double alpha);
  void drawArt(const Clip& c, const Affine& m, double alpha);
  void drawText(const TextField& t, const Affine& m, double alpha);
  void drawCheckBox(const CheckBox& b, const Affine& m, double alpha);
  void drawTexture(SDL_Texture* tex, int texW, int texH, const Rect& local, const Affine& m, std::uint32_t rgb, double alpha);
  // Pixel size of a rect of local units under m: the lengths of its two mapped sides.
  static void pixelSize(const Rect& r, const Affine& m, int& w, int& h);

  SDL_Renderer* renderer_;
  ArtCache art_;
  TextLayout text_;
  int boxSource_ = -1, tickedSource_ = -1;
  double ppuX_ = 1, ppuY_ = 1;
  static constexpr double kDimmedShade = 0.5;
  double shade_ = 1;  // colour factor of the clips being drawn: below 1 inside a dimmed clip
  int outW_ = 0, outH_ = 0;
  int maxTexture_ = 4096;
  std::uint64_t budget_ = std::numeric_limits<std::uint64_t>::max();
  bool stale_ = false;
  bool software_ = false;
};

}  // namespace tw
