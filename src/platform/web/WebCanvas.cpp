#include "platform/web/WebCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/NotYetLook.h"
#include "platform/ProspectWalk.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

namespace tw {
namespace {

EM_JS(void, tw_canvas_begin, (), { TarnwickWeb.beginFrame(); });
EM_JS(void, tw_canvas_end, (), { TarnwickWeb.endFrame(); });
EM_JS(void, tw_canvas_file, (int id, const char* path), { TarnwickWeb.artFile(id, UTF8ToString(path)); });
// The picture's viewBox goes to the unit square under (a b c d e f), made at w x h pixels.
EM_JS(void, tw_canvas_art,
      (int id, double a, double b, double c, double d, double e, double f, int w, int h, double alpha, double shade, int glowRgb,
       double glowBlur, double glowAlpha, double glowStrength),
      { TarnwickWeb.art(id, a, b, c, d, e, f, w, h, alpha, shade, glowRgb, glowBlur, glowAlpha, glowStrength); });
// kind 0: a text field; 1: a check box (selected or not) with its label.
EM_JS(void, tw_canvas_text,
      (int kind, int selected, const char* text, double size, int rgb, int align, int bold, int wrap, double bx, double by,
       double bw, double bh, double a, double b, double c, double d, double e, double f, double alpha, const char* lang),
      {
        TarnwickWeb.text(kind, selected, UTF8ToString(text), size, rgb, align, bold, wrap, bx, by, bw, bh, a, b, c, d, e, f,
                         alpha, UTF8ToString(lang));
      });

// Making ahead: the pictures come between begin and end, the likeliest first.
EM_JS(void, tw_prepare_begin, (), { TarnwickWeb.prepareBegin(); });
EM_JS(void, tw_prepare_want, (int id, int w, int h), { TarnwickWeb.prepareWant(id, w, h); });
EM_JS(void, tw_prepare_end, (), { TarnwickWeb.prepareEnd(); });

double length(double x, double y) { return std::sqrt(x * x + y * y); }

// Whether the unit square under `unit`, grown by margin pixels, misses the canvas entirely.
bool offCanvas(const Affine& unit, double w, double h, double margin) {
  double x0 = unit.tx, x1 = unit.tx, y0 = unit.ty, y1 = unit.ty;
  for (const auto& [cx, cy] : {std::pair{unit.a, unit.b}, std::pair{unit.c, unit.d}, std::pair{unit.a + unit.c, unit.b + unit.d}}) {
    x0 = std::min(x0, unit.tx + cx);
    x1 = std::max(x1, unit.tx + cx);
    y0 = std::min(y0, unit.ty + cy);
    y1 = std::max(y1, unit.ty + cy);
  }
  return x1 + margin <= 0 || y1 + margin <= 0 || x0 - margin >= w || y0 - margin >= h;
}
int pixels(double v) { return v > 0 ? static_cast<int>(std::lround(std::min(v, 1e6))) : 0; }

}  // namespace

void WebCanvas::draw(const Clip& stage, double pixelsPerUnitX, double pixelsPerUnitY) {
  ppuX_ = pixelsPerUnitX;
  ppuY_ = pixelsPerUnitY;
  tw_canvas_begin();
  drawClip(stage, Affine{pixelsPerUnitX, 0, 0, pixelsPerUnitY, 0, 0}, 1.0);
  tw_canvas_end();
}

class WebCanvas::Ahead : public ProspectWalk {
 public:
  explicit Ahead(WebCanvas& canvas) : canvas_(canvas) {}

 protected:
  void standing(const Clip& c, const Affine& m, bool evenHidden) override { canvas_.drawClip(c, m, 1.0, evenHidden); }
  void pictures(const Symbol& sym, int frame, const Affine& m, bool smallOnly) override {
    canvas_.placeArt(sym, frame, m, 1.0, nullptr, smallOnly);
  }

 private:
  WebCanvas& canvas_;
};

void WebCanvas::prepare(const std::vector<Prospect>& prospects, double pixelsPerUnitX, double pixelsPerUnitY) {
  ppuX_ = pixelsPerUnitX;
  ppuY_ = pixelsPerUnitY;
  gathering_ = true;
  const double shade = shade_;
  shade_ = 1;
  tw_prepare_begin();
  Ahead(*this).walk(prospects, Affine{pixelsPerUnitX, 0, 0, pixelsPerUnitY, 0, 0});
  tw_prepare_end();
  shade_ = shade;
  gathering_ = false;
}

int WebCanvas::fileId(const std::string& path) {
  auto it = ids_.find(path);
  if (it != ids_.end()) return it->second;
  const int id = static_cast<int>(ids_.size());
  ids_[path] = id;
  tw_canvas_file(id, path.c_str());
  return id;
}

void WebCanvas::drawClip(const Clip& c, const Affine& m, double alpha, bool evenHidden) {
  if (!c.visible && !evenHidden) return;
  const double a = alpha * std::clamp(c.alpha.get(), 0.0, 1.0);
  if (a <= 0) return;
  // As on the desktop: a not-yet clip is drawn a little darker under its veil, a muted one darker.
  const double shadeBefore = shade_;
  const bool inWas = inNotYet_;
  const bool veiled = c.dimmed && !inNotYet_;
  if (c.dimmed) shade_ *= notyet::kDimmedShade;
  if (c.muted) shade_ *= notyet::kMutedShade;
  if (c.dimmed) inNotYet_ = true;
  drawArt(c, m, a);
  // Texts are laid out when shown; only pictures are made ahead.
  if (!gathering_) {
    if (auto* t = dynamic_cast<const TextField*>(&c)) drawText(*t, m, a);
    else if (auto* b = dynamic_cast<const CheckBox*>(&c)) drawCheckBox(*b, m, a);
  }
  for (const auto& child : c.children()) {
    // A cue's offset moves the picture only, in the parent's units, before the child's own place.
    const Point off = child->drawOffset;
    const Affine place = off.x != 0 || off.y != 0 ? Affine::of(off.x, off.y, 1, 1, 0) * child->localMatrix() : child->localMatrix();
    drawClip(*child, m * place, a);
  }
  // The veil and the padlock keep their own colours.
  shade_ = shadeBefore;
  inNotYet_ = inWas;
  if (veiled) drawVeil(c, m, a);
  if (!c.dimmed && !inWas) drawLock(c, m, a);
}

void WebCanvas::drawVeil(const Clip& c, const Affine& m, double alpha) {
  if (auto mark = notyet::veilMark(c, m)) placeArt(*mark->symbol, 1, mark->at, alpha, nullptr);
}

void WebCanvas::drawLock(const Clip& parent, const Affine& m, double alpha) {
  const double outW = ppuX_ * Runtime::kStageWidth, outH = ppuY_ * Runtime::kStageHeight;
  if (auto mark = notyet::lockMark(parent, m, ppuX_, ppuY_, outW, outH)) placeArt(*mark->symbol, 1, mark->at, alpha, nullptr);
}

int WebCanvas::shaded(std::uint32_t rgb) const {
  auto channel = [this](std::uint32_t v) { return static_cast<int>(std::lround((v & 0xFF) * shade_)); };
  return (channel(rgb >> 16) << 16) | (channel(rgb >> 8) << 8) | channel(rgb);
}

void WebCanvas::drawArt(const Clip& c, const Affine& m, double alpha) {
  const Symbol* sym = c.symbol();
  if (!sym || sym->art.empty()) return;
  const bool glowing = c.glow && c.glow->alpha > 0 && c.glow->strength > 0 && !gathering_;
  placeArt(*sym, c.currentFrame(), m, alpha, glowing ? &*c.glow : nullptr);
}

void WebCanvas::placeArt(const Symbol& sym, int frame, const Affine& m, double alpha, const Glow* glow, bool smallOnly) {
  // As on the desktop: a picture blown up far past the screen is made at most twice its size.
  const double outW = ppuX_ * Runtime::kStageWidth, outH = ppuY_ * Runtime::kStageHeight;
  const int cap = std::min(4096, static_cast<int>(2 * std::max(outW, outH)) + 1);
  for (const auto& piece : sym.art) {
    if (!piece.span.covers(frame)) continue;
    const Rect& r = piece.rect;
    const int w = std::min(pixels(length(m.a * r.w, m.b * r.w)), cap);
    const int h = std::min(pixels(length(m.c * r.h, m.d * r.h)), cap);
    if (w < 1 || h < 1) continue;
    const Affine unit = m * Affine{r.w, 0, 0, r.h, r.x, r.y};
    // A picture parked off the canvas (a closed panel, a strip page out of view) is made and drawn
    // only once it comes into view; a glow's halo counts as part of it.
    const double blur = glow ? std::clamp(glow->blur, 0.0, 255.0) * std::max(ppuX_, ppuY_) : 0;
    if (offCanvas(unit, outW, outH, blur)) continue;
    if (gathering_) {
      if (!smallOnly || static_cast<double>(w) * h <= outW * outH / 16) tw_prepare_want(fileId(piece.file), w, h);
      continue;
    }
    tw_canvas_art(fileId(piece.file), unit.a, unit.b, unit.c, unit.d, unit.tx, unit.ty, w, h, alpha, shade_,
                  glow ? static_cast<int>(glow->color & 0xFFFFFF) : -1, blur, glow ? std::clamp(glow->alpha, 0.0, 1.0) : 0,
                  glow ? std::min(glow->strength, 255.0) : 0);
  }
}

void WebCanvas::drawText(const TextField& t, const Affine& m, double alpha) {
  if (t.text->empty()) return;
  const TextStyle& s = t.format;
  const Rect& box = t.box;
  tw_canvas_text(0, 0, t.text->c_str(), s.size, shaded(s.color), static_cast<int>(s.align), s.bold, s.wrap, box.x,
                 box.y, box.w, box.h, m.a, m.b, m.c, m.d, m.tx, m.ty, alpha, t.runtime().textLanguage().c_str());
}

void WebCanvas::drawCheckBox(const CheckBox& b, const Affine& m, double alpha) {
  const TextStyle& s = b.format;
  const Rect& box = b.box;
  tw_canvas_text(1, b.selected, b.label->c_str(), s.size, shaded(s.color), static_cast<int>(s.align), s.bold, s.wrap,
                 box.x, box.y, box.w, box.h, m.a, m.b, m.c, m.d, m.tx, m.ty, alpha, b.runtime().textLanguage().c_str());
}

}  // namespace tw
