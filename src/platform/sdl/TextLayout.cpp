// Text fields laid out in runs of one script, direction and font, each shaped by SDL2_ttf's
// HarfBuzz; see TextLayout.h for what is supported. Depends on SDL2, SDL2_ttf, FriBidi, HarfBuzz.
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/sdl/TextRuns.h"

namespace tw {
namespace {

constexpr std::size_t kTextBytes = 48u << 20;
constexpr std::size_t kMaxFonts = 64;  // sizes kept open at once; a size tween passes through many
constexpr int kMaxPx = 1000;
constexpr int kProbePx = 16;            // any size answers which characters a font holds
const SDL_Color kWhite{255, 255, 255, 255};

// Where the pen's baseline lies in a run SDL2_ttf drew. It puts it at the font's ascent, moved
// down by as much as a glyph reaches above that ascent; a surface taller than the font's height
// says that some glyph reaches out, not at which end, so the glyphs' own extents decide.
int baselineOf(TTF_Font* f, const std::string& text, int surfaceH) {
  const int height = TTF_FontHeight(f), ascent = TTF_FontAscent(f);
  const int over = surfaceH - height;
  if (over <= 0) return ascent;
  int top = INT_MIN, bottom = INT_MAX;
  for (char32_t c : decodeUtf8(text)) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
    top = std::max(top, maxy);
    bottom = std::min(bottom, miny);
  }
  const int above = top == INT_MIN ? 0 : std::max(0, top - ascent);
  const int below = bottom == INT_MAX ? 0 : std::max(0, -bottom - (height - ascent));
  if (below == 0) return ascent + over;
  if (above == 0) return ascent;
  return ascent + std::min(over, above);
}

Align resolved(Align a, bool rtl) {
  if (!rtl || a == Align::Center) return a;
  return a == Align::Left ? Align::Right : Align::Left;
}

int offsetFor(Align a, int room) { return a == Align::Left ? 0 : a == Align::Right ? room : room / 2; }

}  // namespace

// One text at one size after another: the sizes the fit search tries share the measured and drawn
// runs, which are freed when the text is done.
class TextLayout::Attempt {
 public:
  Attempt(TextLayout& owner, const std::vector<Paragraph>& paragraphs, bool bold, bool wrap)
      : owner_(owner), paragraphs_(paragraphs), bold_(bold), wrap_(wrap) {}
  ~Attempt() {
    for (auto& [k, d] : drawn_)
      if (d.surface) SDL_FreeSurface(d.surface);
  }
  Attempt(const Attempt&) = delete;
  Attempt& operator=(const Attempt&) = delete;

  // Lays the text out at `px`; true when it fits the box (a side of 0 sets no limit).
  bool fits(int px, double boxW, double boxH) {
    px_ = px;
    lines_.clear();
    TTF_Font* sans = owner_.font(FontFace::Sans, bold_, px);
    const int ascent = sans ? TTF_FontAscent(sans) : 0;
    const int descent = sans ? TTF_FontHeight(sans) - ascent : 0;
    gap_ = sans ? std::max(0, TTF_FontLineSkip(sans) - TTF_FontHeight(sans)) : 0;
    const double maxW = boxW > 0 ? boxW + 0.5 : 0;
    for (const Paragraph& p : paragraphs_) {
      auto widthOf = [&](std::size_t from, std::size_t to) {
        double w = 0;
        for (const TextRun& r : visualRuns(p, from, to)) w += width(keyOf(p, r));
        return w;
      };
      const auto spans = wrap_ ? wrapLines(p, maxW, widthOf) : std::vector<LineSpan>{LineSpan{0, p.text.size()}};
      for (const LineSpan& span : spans) {
        Line line;
        line.rtl = p.rtl;
        line.above = ascent;
        line.below = descent;
        for (const TextRun& r : visualRuns(p, span.from, span.to)) {
          Piece piece{keyOf(p, r), 0};
          piece.width = width(piece.key);
          line.width += piece.width;
          line.pieces.push_back(std::move(piece));
        }
        lines_.push_back(std::move(line));
      }
    }
    width_ = 0;
    for (const Line& l : lines_) width_ = std::max(width_, l.width);
    if (maxW > 0 && width_ > maxW) return false;
    // Heights need the drawn runs: a line grows where their ink reaches beyond Noto Sans's.
    height_ = 0;
    for (Line& l : lines_) {
      for (const Piece& piece : l.pieces) {
        const Drawn& d = draw(piece.key);
        if (!d.inked) continue;
        l.above = std::max(l.above, d.baseline - d.inkTop);
        l.below = std::max(l.below, d.inkBottom - d.baseline);
      }
      height_ += l.above + l.below;
    }
    height_ += gap_ * std::max(0, static_cast<int>(lines_.size()) - 1);
    return !(boxH > 0 && height_ > boxH + 0.5);
  }

  // The lines of the last fits(), each aligned in the block; `blockAlign` says how the block
  // itself goes in the box. Null when nothing can be drawn.
  SDL_Surface* compose(Align align, double boxW, Align& blockAlign) {
    int width = width_;
    bool mixed = false;
    blockAlign = lines_.empty() ? align : resolved(align, lines_.front().rtl);
    for (const Line& l : lines_) mixed = mixed || resolved(align, l.rtl) != blockAlign;
    if (mixed && boxW > 0) {
      // Paragraphs of both directions each go to their own side: the block spans the box.
      width = std::max(width, static_cast<int>(std::lround(boxW)));
      blockAlign = Align::Center;
    }
    if (width <= 0 || height_ <= 0) return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, 0x00FFFFFFu);
    int top = 0;
    for (const Line& l : lines_) {
      int x = offsetFor(resolved(align, l.rtl), width - l.width);
      const int baseline = top + l.above;
      for (const Piece& piece : l.pieces) {
        const Drawn& d = draw(piece.key);
        if (d.surface) {
          // Only the rows of this line's box: the font's own line box may be far taller.
          const int from = std::max(0, d.baseline - l.above), to = std::min(d.surface->h, d.baseline + l.below);
          if (to > from) {
            SDL_Rect src{0, from, d.surface->w, to - from};
            SDL_Rect dst{x, baseline - (d.baseline - from), d.surface->w, to - from};
            SDL_SetSurfaceBlendMode(d.surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(d.surface, &src, block, &dst);
          }
        }
        x += piece.width;
      }
      top += l.above + l.below + gap_;
    }
    return block;
  }

 private:
  struct RunKey {
    FontFace face;
    int px;
    Script script;
    bool rtl;
    std::string text;
    bool operator<(const RunKey& o) const {
      return std::tie(face, px, script, rtl, text) < std::tie(o.face, o.px, o.script, o.rtl, o.text);
    }
  };
  struct Drawn {
    SDL_Surface* surface = nullptr;
    int baseline = 0;
    bool inked = false;
    int inkTop = 0, inkBottom = 0;  // rows with ink: [inkTop, inkBottom)
  };
  struct Piece {
    RunKey key;
    int width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    bool rtl = false;
    int above = 0, below = 0;  // pixels above and below the baseline
  };

  RunKey keyOf(const Paragraph& p, const TextRun& r) const {
    return RunKey{r.face, px_, r.script, r.rtl(), encodeUtf8(std::u32string_view(p.text).substr(r.from, r.to - r.from))};
  }

  int width(const RunKey& k) {
    auto it = widths_.find(k);
    if (it != widths_.end()) return it->second;
    int w = 0, h = 0;
    TTF_Font* f = owner_.font(k.face, bold_, k.px);
    if (f) {
      owner_.prepare(f, k.script, k.rtl);
      if (TTF_SizeUTF8(f, k.text.c_str(), &w, &h) != 0) w = 0;
    }
    return widths_[k] = w;
  }

  const Drawn& draw(const RunKey& k) {
    auto it = drawn_.find(k);
    if (it != drawn_.end()) return it->second;
    Drawn& d = drawn_[k];
    TTF_Font* f = owner_.font(k.face, bold_, k.px);
    if (!f) return d;
    owner_.prepare(f, k.script, k.rtl);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, k.text.c_str(), kWhite);
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      s = c;
    }
    if (!s) return d;
    d.surface = s;
    d.baseline = baselineOf(f, k.text, s->h);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      bool any = false;
      for (int x = 0; x < s->w && !any; ++x) any = (row[x] >> 24) != 0;
      if (!any) continue;
      if (!d.inked) d.inkTop = y;
      d.inked = true;
      d.inkBottom = y + 1;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return d;
  }

  TextLayout& owner_;
  const std::vector<Paragraph>& paragraphs_;
  bool bold_, wrap_;
  int px_ = 0, gap_ = 0, width_ = 0, height_ = 0;
  std::vector<Line> lines_;
  std::map<RunKey, int> widths_;
  std::map<RunKey, Drawn> drawn_;
};

TextLayout::TextLayout(SDL_Renderer* renderer, std::filesystem::path fontsDir, std::ostream& log)
    : renderer_(renderer), fontsDir_(std::move(fontsDir)), log_(log), cache_(kTextBytes) {
  for (int face = 0; face < kFontFaces; ++face)
    for (int bold = 0; bold < 2; ++bold) files_[face][bold].path = (fontsDir_ / fontFile(static_cast<FontFace>(face), bold != 0)).string();
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log_.once("ttf", std::string("text cannot be drawn: SDL_ttf does not start (") + TTF_GetError() + ")");
}

TextLayout::~TextLayout() {
  cache_.clear();
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
  for (auto& face : files_)
    for (auto& file : face)
      if (file.probe) TTF_CloseFont(file.probe);
  if (ttfReady_) TTF_Quit();
}

TextLayout::FontFile* TextLayout::file(FontFace face, bool bold) {
  if (!ttfReady_) return nullptr;
  FontFile& f = files_[static_cast<int>(face)][bold ? 1 : 0];
  if (!f.tried) {
    f.tried = true;
    std::ifstream in(f.path, std::ios::binary);
    f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) f.bytes.clear();
    f.probe = f.bytes.empty() ? nullptr : open(f, kProbePx);
    if (!f.probe) {
      f.bad = true;
      log_.once("font " + f.path, "font " + f.path + " cannot be read (" + (f.bytes.empty() ? std::string("no such file") : TTF_GetError()) +
                                      "); the texts it draws are left out");
    }
  }
  return f.bad ? nullptr : &f;
}

TTF_Font* TextLayout::open(FontFile& f, int px) {
  SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

TTF_Font* TextLayout::font(FontFace face, bool bold, int px) {
  auto it = fonts_.find({static_cast<int>(face), bold, px});
  if (it != fonts_.end()) return it->second;
  FontFile* f = file(face, bold);
  if (!f) return nullptr;
  TTF_Font* font = open(*f, px);
  if (!font) {
    log_.once("font size " + f->path, "font " + f->path + " cannot be opened at " + std::to_string(px) + " pixels (SDL_ttf: " + TTF_GetError() + ")");
    return nullptr;
  }
  fonts_[{static_cast<int>(face), bold, px}] = font;
  return font;
}

bool TextLayout::provides(FontFace face, bool bold, char32_t c) {
  FontFile* f = file(face, bold);
  return f && TTF_GlyphIsProvided32(f->probe, static_cast<Uint32>(c)) != 0;
}

void TextLayout::prepare(TTF_Font* f, Script script, bool rtl) {
  if (TTF_SetFontScriptName(f, scriptName(script).data()) != 0 ||
      TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) != 0)
    log_.once("harfbuzz", std::string("SDL_ttf cannot set the script and direction of a run (") + TTF_GetError() +
                              "); texts are drawn unshaped");
}

namespace {

// The white glyphs of an ARGB8888 block multiplied by the colour, coverage kept in alpha.
void tint(SDL_Surface* s, std::uint32_t rgb) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return;
  const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  auto* row = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y, row += s->pitch) {
    auto* px = reinterpret_cast<std::uint32_t*>(row);
    for (int x = 0; x < s->w; ++x) {
      const std::uint32_t p = px[x];
      const std::uint32_t pr = (p >> 16) & 0xFF, pg = (p >> 8) & 0xFF, pb = p & 0xFF;
      px[x] = (p & 0xFF000000u) | ((pr * r + 127) / 255) << 16 | ((pg * g + 127) / 255) << 8 | ((pb * b + 127) / 255);
    }
  }
}

}  // namespace

std::optional<TextImage> TextLayout::layout(const std::string& text, const TextStyle& style, const Rect& box, double scale) {
  if (text.empty() || !(scale > 0) || !(style.size > 0)) return std::nullopt;
  const std::uint32_t color = style.color & 0xFFFFFFu;
  Key key{text, style.bold, style.wrap, static_cast<int>(style.align), static_cast<int>(han_), color, style.size, box.w, box.h, scale};
  auto* e = cache_.find(key, frame_);
  if (!e) {
    // Only texts not yet cached need fonts, so closing them all now and then costs little.
    if (fonts_.size() >= kMaxFonts) {
      for (auto& [k, f] : fonts_) TTF_CloseFont(f);
      fonts_.clear();
    }
    const double boxW = box.w * scale, boxH = box.h * scale;  // the box in pixels; 0: no limit that way
    const int own = std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, kMaxPx);
    const bool bold = style.bold;
    std::vector<Paragraph> paragraphs;
    Coverage has = [this, bold](FontFace face, char32_t c) { return provides(face, bold, c); };
    for (auto& para : paragraphsOf(decodeUtf8(text))) paragraphs.push_back(analyse(std::move(para), han_, has));
    Attempt attempt(*this, paragraphs, bold, style.wrap);
    // A text that fits at its own size keeps it; otherwise the largest whole-pixel size that fits
    // (wrapping changes with the size, so it is searched, not computed).
    if (ttfReady_ && !attempt.fits(own, boxW, boxH)) {
      int lo = 1, hi = own - 1, best = 1;
      while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (attempt.fits(mid, boxW, boxH)) {
          best = mid;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      attempt.fits(best, boxW, boxH);
    }
    Align blockAlign = style.align;
    SDL_Surface* s = ttfReady_ ? attempt.compose(style.align, boxW, blockAlign) : nullptr;
    SDL_Texture* t = nullptr;
    Rect place;
    int w = 0, h = 0;
    if (s) {
      w = s->w;
      h = s->h;
      // The block of lines: placed by the alignment across the box and centred down it.
      double bx = blockAlign == Align::Left ? 0 : blockAlign == Align::Right ? boxW - w : (boxW - w) / 2;
      double by = (boxH - h) / 2;
      place = Rect{bx / scale, by / scale, w / scale, h / scale};
      if (color != 0xFFFFFFu) tint(s, color);
      t = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
      if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      }
    }
    e = &cache_.put(key, t, w, h, place, frame_);
  }
  if (!e->texture) return std::nullopt;
  Rect p = e->extra;
  return TextImage{e->texture, e->w, e->h, Rect{box.x + p.x, box.y + p.y, p.w, p.h}};
}

void TextLayout::endFrame() {
  cache_.trim(frame_);
  ++frame_;
}

}  // namespace tw
