// Draws the clip tree with SDL_Renderer: every visible clip's SVG art for its current frame, text
// fields, check boxes and glows, in logical stage units scaled to the output (width and height
// each on its own, so the stage fills the output). Each picture goes through its clip's full
// affine transform as two textured triangles (SDL_RenderGeometry), so rotation, scale and flips
// nest correctly; alpha multiplies down the tree. A frame is gathered first and painted after:
// a picture entirely under an opaque, unturned, fully shown picture above it, or entirely off the
// output, is neither rasterised nor drawn. Texts and check boxes come in their colour from their
// caches, so only dimmed and muted clips are tinted while drawn. A dimmed clip (a control that will
// work later) gets the not-yet veil and padlock of NotYetLook.h.
// Limits: a glow haloes the clip's own art only (not its children, not text); alpha is applied to
// each picture by itself, so overlapping children of a half-transparent clip show through each
// other. A software renderer samples triangles without filtering, so there a picture turned
// without skew is drawn with its smooth rotate-copy instead; a skewed one stays unfiltered.
// Depends on SDL2, librsvg and cairo (SVG, SvgRaster.h) and SDL2_ttf (text); see ArtCache.h and TextLayout.h.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <vector>

#include "platform/Clip.h"
#include "platform/Library.h"
#include "platform/sdl/ArtCache.h"
#include "platform/sdl/ArtWorker.h"
#include "platform/sdl/ComposedFrame.h"
#include "platform/sdl/Damage.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TintCache.h"

namespace tw {

class CheckBox;
class TextField;

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, std::filesystem::path fontsDir, std::ostream& log = std::cerr);

  // Draws the stage and everything on it over every pixel of the output; the caller presents.
  void draw(const Clip& stage, double pixelsPerUnitX, double pixelsPerUnitY);
  // Keeping the frame between draws and painting only what changed (on by default); off, every
  // draw paints the whole frame straight to the output.
  void setComposed(bool on) { compose_ = on; }
  // What the output showed is gone (the device lost its render targets, the window its
  // surface): the next draw paints the whole frame.
  void invalidate() { composed_->lose(); }
  // Output pixels the last draw painted again (the whole output when it painted everything).
  long long repaintedLastFrame() const { return repainted_; }

  // At most this many pixels of new SVG rasterisation a frame: beyond it a picture changing size
  // (a scale tween) is drawn from its nearest cached size and made exact in a later frame.
  // Unlimited by default, as shots want every picture exact at once.
  void setRasterBudget(std::uint64_t pixels) { budget_ = pixels; }
  // The last frame drew a stand-in: draw again soon even if nothing changed.
  bool wantsRedraw() const { return stale_; }
  // Pictures, texts and halos the last frame painted, and those it left out because an opaque
  // picture above hid them.
  std::size_t paintedLastFrame() const { return drawn_; }
  std::size_t hiddenLastFrame() const { return hidden_; }
  // Pictures are read from and kept in this cache on disk (desktop); null: none (shots, tests).
  void setDiskCache(ArtDiskCache* disk) { art_.setDiskCache(disk); }
  const ArtCache& art() const { return art_; }

  // Making ahead what may show next: the pictures of the prospects (Runtime::prospects) at this
  // output's size are planned in the cache, and those not made yet go to the worker. Call when
  // the stage has changed; nothing is drawn. Without a worker nothing is prepared.
  void prepare(const Clip& stage, const std::vector<Prospect>& prospects, double pixelsPerUnitX, double pixelsPerUnitY);
  // Takes in, on this thread, what the worker made since; how many pictures were taken in.
  std::size_t adoptPrepared();
  void setWorker(std::unique_ptr<ArtWorker> worker) { worker_ = std::move(worker); }
  ArtWorker* worker() const { return worker_.get(); }

 private:
  void drawClip(const Clip& c, const Affine& m, double alpha, bool evenHidden = false);
  void drawArt(const Clip& c, const Affine& m, double alpha);
  // The pictures of a symbol's frame, placed as drawArt places them.
  void addPieces(const Symbol& sym, int frame, const Affine& m, double alpha);
  // Gathering only (prepare): a clip on a frame it does not show yet, whose children of that frame
  // are made anew on their frame 1, except those it keeps.
  void gatherFrame(const Clip& c, int frame, const Affine& m);
  void gatherSymbol(const Library& lib, const Symbol& sym, int frame, const Affine& m, int depth);
  int sizeCap() const;
  void setOutput(double pixelsPerUnitX, double pixelsPerUnitY);
  std::vector<ArtCache::Wanted> gathered() const;
  // The not-yet look (NotYetLook.h): the veil over a dimmed clip, and one padlock over the dimmed
  // children of a clip.
  void drawVeil(const Clip& c, const Affine& m, double alpha);
  void drawLock(const Clip& parent, const Affine& m, double alpha);
  void drawText(const TextField& t, const Affine& m, double alpha);
  void drawCheckBox(const CheckBox& b, const Affine& m, double alpha);
  int checkBoxSource(bool ticked, std::uint32_t rgb);
  // A frame is first gathered as a list of placed pictures, then painted (see flush).
  struct PixelBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // whole output pixels, x0 <= x < x1
    bool holds(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    double area() const { return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0; }
  };
  struct Item {
    SDL_Texture* texture = nullptr;  // null for art until flush makes it
    int source = -1;                 // art: the picture flush makes at makeW x makeH
    int makeW = 0, makeH = 0;
    int texW = 0, texH = 0;          // the size it is drawn at
    Point p0, u, v;  // the quad on the output
    bool square = false;
    SDL_Color color{255, 255, 255, 255};
    PixelBox bounds;  // every output pixel it touches
    PixelBox inner;   // the output pixels it covers whole
    std::uint64_t content = 0;  // what its texture shows, whichever texture holds it (PaintKey)
  };
  void drawTexture(SDL_Texture* tex, int texW, int texH, const Rect& local, const Affine& m, std::uint32_t rgb, double alpha,
                   std::uint64_t content);
  std::uint64_t textContent(const std::string& text, const TextStyle& style, const Rect& box, double scale) const;
  // Where a picture lands; false when nowhere on the output.
  bool place(Item& item, int texW, int texH, const Rect& local, const Affine& m, std::uint32_t rgb, double alpha) const;
  void flush();
  void paint(const Item& item);
  // The painted pictures of the frame onto the output: only the damage when the frame is kept.
  void paintFrame();
  PaintedBox paintedBox(const Item& item) const;
  // The item is its texture copied pixel for pixel (texW x texH, the texture's own size).
  static bool pixelForPixel(const Item& item, int texW, int texH);
  // Pixel size of a rect of local units under m: the lengths of its two mapped sides.
  static void pixelSize(const Rect& r, const Affine& m, int& w, int& h);

  SDL_Renderer* renderer_;
  ArtCache art_;
  TextLayout text_;
  double ppuX_ = 1, ppuY_ = 1;
  double shade_ = 1;  // colour factor of the clips being drawn: below 1 inside a dimmed or muted clip
  bool inNotYet_ = false;  // drawing inside a dimmed clip, whose veil covers what lies in it
  int outW_ = 0, outH_ = 0;
  int maxTexture_ = 4096;
  std::uint64_t budget_ = std::numeric_limits<std::uint64_t>::max();
  bool stale_ = false;
  bool software_ = false;
  bool gathering_ = false;  // prepare's walk: pictures are listed, nothing is made or drawn
  std::unique_ptr<ArtWorker> worker_;
  std::vector<Item> items_;
  std::vector<PixelBox> covers_;
  std::size_t drawn_ = 0, hidden_ = 0;
  std::unique_ptr<ComposedFrame> composed_;
  TintCache tints_;
  int hanFace_ = 0;
  bool compose_ = true;
  std::vector<PaintedBox> lastPainted_;  // what the kept frame shows, in painting order
  long long repainted_ = 0;
};

}  // namespace tw
