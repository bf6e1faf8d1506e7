// Text layout for text fields and check box labels: a text, its style and its box become one
// texture of glyphs in the text's colour and the place in the box where it goes. The colour is made
// into the pixels once rather than tinted on every draw: a tinted copy costs several plain ones on
// a software renderer.
//
// Every script the string tables use: each paragraph is cut into runs (TextRuns.h: FriBidi
// levels, a font per script from FontChoice.h), each run is shaped by SDL2_ttf's HarfBuzz with its
// own script and direction (so Arabic joins and reads right to left, Devanagari forms its
// conjuncts), drawn alone, and the runs are set side by side in visual order on a common baseline.
// A paragraph that starts right to left is aligned to the right where its style says left (the
// style's left is the start of the line) and to the left where it says right; centre stays centre.
// Also: vertical centring, word wrap at spaces and at line breaks (CJK and Thai words too wide for
// a line break between characters), shrinking the size until the text fits its box, bold.
// A line is as tall as Noto Sans makes it, or taller where a run's ink reaches beyond that (Thai
// and Devanagari marks, Arabic descenders), so no ink is ever cut and texts of every script share
// one baseline in equal boxes.
// Limits: no letter-spacing, no hyphenation, no breaking inside a word of other scripts; runs
// meet without kerning between them; a glyph that reaches above its font's ascent has its
// baseline estimated from unshaped glyph metrics (SDL2_ttf does not tell), so it may sit a pixel
// off next to other runs.
// Depends on SDL2 and SDL2_ttf built with HarfBuzz, FriBidi and HarfBuzz; fonts as FontChoice.h
// names them in the fonts folder. A missing font leaves out the runs it would draw, logged once.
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
#include "platform/sdl/FontChoice.h"
#include "platform/sdl/OnceLog.h"
#include "platform/sdl/TextureCache.h"

namespace tw {

struct TextImage {
  SDL_Texture* texture = nullptr;  // glyphs in the style's colour on transparency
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
  // The CJK face for texts of Han characters alone (no kana, no Hangul): the language being shown.
  void setHanFace(HanFace face) { han_ = face; }
  // Ends a frame: trims the cache, keeping what this frame drew.
  void endFrame();

 private:
  struct Key {
    std::string text;
    bool bold, wrap;
    int align, han;
    std::uint32_t color;
    double size, boxW, boxH, scale;
    bool operator<(const Key& o) const {
      return std::tie(text, bold, wrap, align, han, color, size, boxW, boxH, scale) <
             std::tie(o.text, o.bold, o.wrap, o.align, o.han, o.color, o.size, o.boxW, o.boxH, o.scale);
    }
  };
  struct FontFile {
    std::string path;
    std::vector<char> bytes;
    bool tried = false, bad = false;
    TTF_Font* probe = nullptr;  // answers which characters it holds
  };
  class Attempt;

  FontFile* file(FontFace face, bool bold);
  TTF_Font* open(FontFile& f, int px);
  TTF_Font* font(FontFace face, bool bold, int px);
  bool provides(FontFace face, bool bold, char32_t c);
  // Sets the script and direction SDL2_ttf shapes the next call with.
  void prepare(TTF_Font* f, Script script, bool rtl);

  SDL_Renderer* renderer_;
  std::filesystem::path fontsDir_;
  OnceLog log_;
  bool ttfReady_ = false;
  HanFace han_ = HanFace::Chinese;
  FontFile files_[kFontFaces][2];
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  TextureCache<Key, Rect> cache_;
  std::uint64_t frame_ = 1;
};

}  // namespace tw
