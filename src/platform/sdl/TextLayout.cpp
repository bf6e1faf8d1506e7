// Text fields laid out with SDL2_ttf (HarfBuzz shaping, one font a text); see TextLayout.h for
// what is supported. Depends on SDL2 and SDL2_ttf.
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace tw {
namespace {

constexpr std::size_t kTextBytes = 48u << 20;
constexpr std::size_t kMaxFonts = 48;  // sizes kept open at once; a size tween passes through many
constexpr int kMaxPx = 1000;

// Paragraphs split at every kind of line break the layouts and string tables use.
std::vector<std::string> paragraphs(const std::string& text) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.emplace_back();
    } else {
      out.back().push_back(c);
    }
  }
  return out;
}

int widthOf(TTF_Font* f, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

TextLayout::TextLayout(SDL_Renderer* renderer, std::filesystem::path fontsDir, std::ostream& log)
    : renderer_(renderer), fontsDir_(std::move(fontsDir)), log_(log), cache_(kTextBytes) {
  faces_[0].file = (fontsDir_ / "NotoSans-Regular.ttf").string();
  faces_[1].file = (fontsDir_ / "NotoSans-Bold.ttf").string();
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log_.once("ttf", std::string("text cannot be drawn: SDL_ttf does not start (") + TTF_GetError() + ")");
}

TextLayout::~TextLayout() {
  cache_.clear();
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextLayout::font(bool bold, int px) {
  if (!ttfReady_) return nullptr;
  auto it = fonts_.find({bold, px});
  if (it != fonts_.end()) return it->second;
  Face& face = faces_[bold ? 1 : 0];
  if (!face.tried) {
    face.tried = true;
    std::ifstream in(face.file, std::ios::binary);
    face.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) face.bytes.clear();
    if (face.bytes.empty()) {
      face.bad = true;
      log_.once("font " + face.file, "font " + face.file + " cannot be read; its texts are not drawn");
    }
  }
  if (face.bad) return nullptr;
  if (fonts_.size() >= kMaxFonts) {
    // Only texts not yet cached need a font, so closing them all costs little.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  SDL_RWops* rw = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (!f) {
    face.bad = true;
    log_.once("font " + face.file, "font " + face.file + " cannot be opened (SDL_ttf: " + TTF_GetError() + "); its texts are not drawn");
    return nullptr;
  }
  // Every text is shaped as Latin, left to right, until the run splitter sets these per run.
  if (TTF_SetFontScriptName(f, "Latn") != 0 || TTF_SetFontDirection(f, TTF_DIRECTION_LTR) != 0)
    log_.once("harfbuzz", std::string("SDL_ttf cannot set the script and direction of a text (") + TTF_GetError() +
                              "); texts are drawn unshaped");
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[{bold, px}] = f;
  return f;
}

TextLayout::Lines TextLayout::breakLines(TTF_Font* f, const std::string& text, bool wrap, double maxWidth) {
  Lines out;
  for (const auto& para : paragraphs(text)) {
    if (!wrap || maxWidth <= 0) {
      out.text.push_back(para);
      continue;
    }
    // Greedy: as many words on a line as fit; a word wider than the box gets a line of its own
    // (the size then shrinks until it fits).
    std::string line;
    std::size_t i = 0;
    while (i <= para.size()) {
      std::size_t sp = para.find(' ', i);
      if (sp == std::string::npos) sp = para.size();
      std::string word = para.substr(i, sp - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && widthOf(f, candidate) > maxWidth) {
        out.text.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      i = sp + 1;
    }
    out.text.push_back(line);
  }
  for (const auto& l : out.text) {
    out.widths.push_back(widthOf(f, l));
    out.width = std::max(out.width, out.widths.back());
  }
  int n = static_cast<int>(out.text.size());
  out.height = TTF_FontHeight(f) + (n - 1) * TTF_FontLineSkip(f);
  return out;
}

SDL_Surface* TextLayout::render(TTF_Font* f, const Lines& lines, Align align) {
  std::vector<SDL_Surface*> rendered;
  int width = lines.width;
  for (const auto& l : lines.text) {
    SDL_Surface* s = l.empty() ? nullptr : TTF_RenderUTF8_Blended(f, l.c_str(), SDL_Color{255, 255, 255, 255});
    if (s) width = std::max(width, s->w);
    rendered.push_back(s);
  }
  SDL_Surface* block = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, lines.height), 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (block) {
    SDL_FillRect(block, nullptr, 0x00FFFFFFu);
    int y = 0;
    for (SDL_Surface* s : rendered) {
      if (s) {
        int x = align == Align::Left ? 0 : align == Align::Right ? width - s->w : (width - s->w) / 2;
        SDL_Rect to{x, y, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);  // lines never overlap: copy them as they are
        SDL_BlitSurface(s, nullptr, block, &to);
      }
      y += TTF_FontLineSkip(f);
    }
  }
  for (SDL_Surface* s : rendered)
    if (s) SDL_FreeSurface(s);
  return block;
}

std::optional<TextImage> TextLayout::layout(const std::string& text, const TextStyle& style, const Rect& box, double scale) {
  if (text.empty() || !(scale > 0) || !(style.size > 0)) return std::nullopt;
  Key key{text, style.bold, style.wrap, static_cast<int>(style.align), style.size, box.w, box.h, scale};
  auto* e = cache_.find(key, frame_);
  if (!e) {
    const double boxW = box.w * scale, boxH = box.h * scale;  // the box in pixels; 0: no limit that way
    const int own = std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, kMaxPx);
    auto fits = [&](const Lines& l) { return (boxW <= 0 || l.width <= boxW + 0.5) && (boxH <= 0 || l.height <= boxH + 0.5); };
    // A text that fits at its own size keeps it; otherwise the largest whole-pixel size that fits
    // (wrapping changes with the size, so it is searched, not computed).
    TTF_Font* f = font(style.bold, own);
    Lines lines;
    if (f) {
      lines = breakLines(f, text, style.wrap, boxW);
      if (!fits(lines)) {
        int lo = 1, hi = own - 1, best = 1;
        while (lo <= hi) {
          int mid = (lo + hi) / 2;
          TTF_Font* g = font(style.bold, mid);
          if (!g) break;
          if (fits(breakLines(g, text, style.wrap, boxW))) {
            best = mid;
            lo = mid + 1;
          } else {
            hi = mid - 1;
          }
        }
        f = font(style.bold, best);
        if (f) lines = breakLines(f, text, style.wrap, boxW);
      }
    }
    SDL_Surface* s = f ? render(f, lines, style.align) : nullptr;
    SDL_Texture* t = nullptr;
    Rect place;
    int w = 0, h = 0;
    if (s) {
      w = s->w;
      h = s->h;
      // The block of lines: placed by the alignment across the box and centred down it.
      double bx = style.align == Align::Left ? 0 : style.align == Align::Right ? boxW - w : (boxW - w) / 2;
      double by = (boxH - h) / 2;
      place = Rect{bx / scale, by / scale, w / scale, h / scale};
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
