// Text layout for text fields and check box labels: a text, its style and its box become one
// texture of white glyphs (coloured when drawn) and the place in the box where it goes.
// Supports: left, centre and right alignment, vertical centring, word wrap at spaces and at line
// breaks, shrinking the size until the text fits its box (it never overflows), bold.
// Limits: one font for the whole text (Noto Sans), shaped by HarfBuzz as Latin, left to right; no
// per-run scripts, no bidirectional reordering, no breaking inside a word. The layer that splits
// lines into script and direction runs (FriBidi) replaces the inside of layout() and keeps its face.
// Depends on SDL2 and SDL2_ttf built with HarfBuzz; fonts NotoSans-Regular.ttf and
// NotoSans-Bold.ttf in the fonts folder. A missing font draws no text and is logged once.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Symbol.h"
#include "platform/sdl/OnceLog.h"
#include "platform/sdl/TextureCache.h"

namespace tw {

struct TextImage {
  SDL_Texture* texture = nullptr;  // white glyphs on transparency
  int w = 0, h = 0;                // its pixels
  Rect place;                      // where it is drawn, in the coordinates of the box
};

class TextLayout {
 public:
  TextLayout(SDL_Renderer* renderer, std::filesystem::path fontsDir, std::ostream& log);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // The text laid out in `box` (the field's coordinates) at `pixelScale` pixels a unit.
  // Nothing for an empty text, a missing font or a box too small to hold a pixel.
  std::optional<TextImage> layout(const std::string& text, const TextStyle& style, const Rect& box, double pixelScale);
  // Ends a frame: trims the cache, keeping what this frame drew.
  void endFrame();

 private:
  struct Key {
    std::string text;
    bool bold, wrap;
    int align;
    double size, boxW, boxH, scale;
    bool operator<(const Key& o) const {
      return std::tie(text, bold, wrap, align, size, boxW, boxH, scale) <
             std::tie(o.text, o.bold, o.wrap, o.align, o.size, o.boxW, o.boxH, o.scale);
    }
  };
  struct Face {
    std::string file;
    std::vector<char> bytes;
    bool tried = false, bad = false;
  };
  struct Lines {
    std::vector<std::string> text;
    std::vector<int> widths;
    int width = 0, height = 0;
  };

  TTF_Font* font(bool bold, int px);
  Lines breakLines(TTF_Font* f, const std::string& text, bool wrap, double maxWidth);
  SDL_Surface* render(TTF_Font* f, const Lines& lines, Align align);

  SDL_Renderer* renderer_;
  std::filesystem::path fontsDir_;
  OnceLog log_;
  bool ttfReady_ = false;
  Face faces_[2];
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
  TextureCache<Key, Rect> cache_;
  std::uint64_t frame_ = 1;
};

}  // namespace tw
