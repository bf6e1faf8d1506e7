// Drawing the clip tree through SDL_Renderer; see Renderer.h for what it supports and its limits.
// Depends on SDL2, ArtCache (SDL2_image) and TextLayout (SDL2_ttf).
#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "platform/NotYetLook.h"
#include "platform/Runtime.h"
#include "platform/Widgets.h"

namespace tw {
namespace {

constexpr double kEps = 1e-9;
// Frames of a prop made ahead besides the one it starts on (a long animation is not worth it).
constexpr int kFramesAhead = 12;

// The check box, drawn white; each colour it is shown in gets a copy made in that colour.
const char* kBoxSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
    "<rect x=\"7\" y=\"7\" width=\"86\" height=\"86\" rx=\"18\" ry=\"18\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"9\"/>"
    "</svg>";
const char* kTickedSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
    "<rect x=\"7\" y=\"7\" width=\"86\" height=\"86\" rx=\"18\" ry=\"18\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"9\"/>"
    "<path d=\"M 26 52 L 44 70 L 76 31\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"12\" "
    "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
    "</svg>";

// The square takes this much of the text size; the label starts this far (in squares) from its left.
constexpr double kBoxOfSize = 0.8;
constexpr double kLabelAt = 1.35;

double length(double x, double y) { return std::sqrt(x * x + y * y); }

// A length in whole pixels; nothing for a degenerate (zero, NaN) one, and never beyond what any
// texture could hold.
int pixels(double v) { return v > 0 ? static_cast<int>(std::lround(std::min(v, 1e6))) : 0; }

Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// One side of a quad that runs along an axis, snapped to whole pixels: exactly `size` long when
// it is within a pixel of it, so a picture made for this size lands pixel for pixel.
double snapSide(double from, double delta, int size) {
  if (std::abs(delta) < kEps) return 0;
  if (std::abs(std::abs(delta) - size) < 1.0) return delta < 0 ? -size : size;
  return std::round(from + delta) - from;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::filesystem::path fontsDir, std::ostream& log)
    : renderer_(renderer), art_(renderer, log), text_(renderer, std::move(fontsDir), log), tints_(renderer) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0) maxTexture_ = std::min(maxTexture_, info.max_texture_width);
    if (info.max_texture_height > 0) maxTexture_ = std::min(maxTexture_, info.max_texture_height);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  composed_ = std::make_unique<ComposedFrame>(renderer_, software_);
}

void Renderer::setOutput(double pixelsPerUnitX, double pixelsPerUnitY) {
  ppuX_ = pixelsPerUnitX;
  ppuY_ = pixelsPerUnitY;
  if (SDL_GetRendererOutputSize(renderer_, &outW_, &outH_) != 0) {
    outW_ = static_cast<int>(std::lround(pixelsPerUnitX * Runtime::kStageWidth));
    outH_ = static_cast<int>(std::lround(pixelsPerUnitY * Runtime::kStageHeight));
  }
  art_.fitScreen(outW_, outH_);
}

void Renderer::draw(const Clip& stage, double pixelsPerUnitX, double pixelsPerUnitY) {
  setOutput(pixelsPerUnitX, pixelsPerUnitY);
  stale_ = false;
  // A text of Han characters alone takes the face of the language on show.
  const std::string& lang = stage.runtime().textLanguage();
  const HanFace han = lang == "ja" ? HanFace::Japanese : lang == "ko" ? HanFace::Korean : HanFace::Chinese;
  text_.setHanFace(han);
  hanFace_ = static_cast<int>(han);
  // The stage's own transform is not part of any clip's stage matrix, so it is not applied here either.
  items_.clear();
  drawClip(stage, Affine{pixelsPerUnitX, 0, 0, pixelsPerUnitY, 0, 0}, 1.0);
  flush();
  art_.endFrame();
  text_.endFrame();
  tints_.endFrame();
}

void Renderer::prepare(const Clip& stage, const std::vector<Prospect>& prospects, double pixelsPerUnitX, double pixelsPerUnitY) {
  if (!worker_) return;
  setOutput(pixelsPerUnitX, pixelsPerUnitY);
  gathering_ = true;
  const double shade = shade_;
  shade_ = 1;
  items_.clear();
  drawClip(stage, Affine{pixelsPerUnitX, 0, 0, pixelsPerUnitY, 0, 0}, 1.0);
  const std::vector<ArtCache::Wanted> shown = gathered();
  items_.clear();
  const Affine out{pixelsPerUnitX, 0, 0, pixelsPerUnitY, 0, 0};
  for (const auto& p : prospects) {
    if (!p.clip || !p.clip->onStage()) continue;
    if (p.adds) {
      // A clip not made yet, inside this one: it will start on its frame 1, its children with it.
      const Point at = p.at.value_or(Point{});
      gatherSymbol(p.clip->runtime().library(), *p.adds, 1, out * p.clip->stageMatrix() * Affine::of(at.x, at.y, 1, 1, 0), 0);
      continue;
    }
    const Clip* parent = p.clip->parent();
    const Affine local = p.at ? Affine::of(p.at->x, p.at->y, p.clip->scaleX, p.clip->scaleY, p.clip->rotation) : p.clip->localMatrix();
    const Affine m = out * (parent ? parent->stageMatrix() : Affine{}) * local;
    if (p.frame < 1 || p.frame == p.clip->currentFrame()) drawClip(*p.clip, m, 1.0, true);
    else gatherFrame(*p.clip, p.frame, m);
  }
  const std::vector<ArtCache::Wanted> ahead = gathered();
  items_.clear();
  shade_ = shade;
  gathering_ = false;
  worker_->replace(art_.plan(shown, ahead));
}

std::vector<ArtCache::Wanted> Renderer::gathered() const {
  std::vector<ArtCache::Wanted> out;
  for (const auto& item : items_)
    if (item.source >= 0) out.push_back(ArtCache::Wanted{item.source, item.makeW, item.makeH});
  return out;
}

std::size_t Renderer::adoptPrepared() { return worker_ ? art_.adopt(worker_->take()) : 0; }

void Renderer::gatherFrame(const Clip& c, int frame, const Affine& m) {
  const Symbol* sym = c.symbol();
  if (!sym) return;
  frame = std::clamp(frame, 1, sym->frames);
  addPieces(*sym, frame, m, 1.0);
  for (const auto& def : sym->children) {
    if (!def.span.covers(frame) || def.kind != ChildKind::Symbol || !def.visible || def.alpha <= 0) continue;
    // A child that lives on both frames stays, as it stands; the others start on their frame 1.
    const Clip* kept = def.span.covers(c.currentFrame()) ? c.findChild(def.name) : nullptr;
    if (kept) {
      drawClip(*kept, m * kept->localMatrix(), 1.0);
    } else if (const Symbol* child = c.runtime().library().find(def.symbol)) {
      gatherSymbol(c.runtime().library(), *child, 1, m * Affine::of(def.x, def.y, def.scaleX, def.scaleY, def.rotation), 0);
    }
  }
}

void Renderer::gatherSymbol(const Library& lib, const Symbol& sym, int frame, const Affine& m, int depth) {
  if (depth > 32) return;  // a layout that holds itself
  addPieces(sym, frame, m, 1.0);
  // A small prop's other frames too: the scene's entry puts props on the frames the flags call
  // for, and tiles show drawn faces. Its big pictures only on the frame it starts on.
  const std::size_t first = items_.size();
  for (int f = 1; f <= sym.frames && f <= kFramesAhead; ++f)
    if (f != frame) addPieces(sym, f, m, 1.0);
  const double small = static_cast<double>(outW_) * outH_ / 16;
  items_.erase(std::remove_if(items_.begin() + static_cast<std::ptrdiff_t>(first), items_.end(),
                              [small](const Item& i) { return static_cast<double>(i.makeW) * i.makeH > small; }),
               items_.end());
  for (const auto& def : sym.children) {
    if (!def.span.covers(frame) || def.kind != ChildKind::Symbol || !def.visible || def.alpha <= 0) continue;
    if (const Symbol* child = lib.find(def.symbol))
      gatherSymbol(lib, *child, 1, m * Affine::of(def.x, def.y, def.scaleX, def.scaleY, def.rotation), depth + 1);
  }
}

void Renderer::drawClip(const Clip& c, const Affine& m, double alpha, bool evenHidden) {
  if (!c.visible && !evenHidden) return;
  double a = alpha * std::clamp(c.alpha.get(), 0.0, 1.0);
  if (a <= 0) return;  // children multiply by it too: nothing below shows
  // A not-yet clip and everything in it is drawn a little darker under its veil; a muted one
  // (busy for a moment) darker still, with nothing over it.
  const double shadeBefore = shade_;
  const bool veiled = c.dimmed && !inNotYet_;
  if (c.dimmed) shade_ *= notyet::kDimmedShade;
  if (c.muted) shade_ *= notyet::kMutedShade;
  struct Restore {
    double& v;
    double was;
    bool& in;
    bool inWas;
    ~Restore() {
      v = was;
      in = inWas;
    }
  } restore{shade_, shadeBefore, inNotYet_, inNotYet_};
  if (c.dimmed) inNotYet_ = true;
  drawArt(c, m, a);
  if (gathering_) {
    // Texts are cheap to make and glows come with a selection: only pictures are made ahead.
  } else if (auto* t = dynamic_cast<const TextField*>(&c)) {
    drawText(*t, m, a);
  } else if (auto* b = dynamic_cast<const CheckBox*>(&c)) {
    drawCheckBox(*b, m, a);
  }
  for (const auto& child : c.children()) {
    // A cue's offset moves the picture only, in the parent's units, before the child's own place.
    const Point off = child->drawOffset;
    Affine place = off.x != 0 || off.y != 0 ? Affine::of(off.x, off.y, 1, 1, 0) * child->localMatrix() : child->localMatrix();
    drawClip(*child, m * place, a);
  }
  // The veil and the padlock keep their own colours, whatever shade lies around them.
  const double shadeInside = shade_;
  shade_ = shadeBefore;
  if (veiled) drawVeil(c, m, a);
  if (!c.dimmed && !restore.inWas) drawLock(c, m, a);
  shade_ = shadeInside;
}

void Renderer::drawVeil(const Clip& c, const Affine& m, double alpha) {
  if (auto mark = notyet::veilMark(c, m)) addPieces(*mark->symbol, 1, mark->at, alpha);
}

void Renderer::drawLock(const Clip& parent, const Affine& m, double alpha) {
  if (auto mark = notyet::lockMark(parent, m, ppuX_, ppuY_, outW_, outH_)) addPieces(*mark->symbol, 1, mark->at, alpha);
}

void Renderer::pixelSize(const Rect& r, const Affine& m, int& w, int& h) {
  w = pixels(length(m.a * r.w, m.b * r.w));
  h = pixels(length(m.c * r.h, m.d * r.h));
}

int Renderer::sizeCap() const {
  // A picture blown up far past the screen is made at most twice the screen's size and stretched
  // the rest of the way: its pixels would be off screen anyway, and would cost memory and time.
  return std::min(maxTexture_, static_cast<int>(2 * std::max(ppuX_ * Runtime::kStageWidth, ppuY_ * Runtime::kStageHeight)) + 1);
}

void Renderer::drawArt(const Clip& c, const Affine& m, double alpha) {
  const Symbol* sym = c.symbol();
  if (!sym || sym->art.empty()) return;
  const int cap = sizeCap();
  const int frame = c.currentFrame();
  // The halo goes under all of the clip's own art, as the glow filter draws it behind the clip.
  if (c.glow && c.glow->alpha > 0 && c.glow->strength > 0 && !gathering_) {
    const Glow& g = *c.glow;
    // The editor's blur goes up to 255; its strength too.
    double blur = std::clamp(g.blur, 0.0, 255.0);
    int blurX = pixels(blur * ppuX_), blurY = pixels(blur * ppuY_);
    int strength = static_cast<int>(std::lround(std::min(g.strength, 255.0) * 100));
    for (const auto& piece : sym->art) {
      if (!piece.span.covers(frame)) continue;
      int w = 0, h = 0;
      pixelSize(piece.rect, m, w, h);
      w = std::min(w, cap);
      h = std::min(h, cap);
      if (w < 1 || h < 1) continue;
      auto halo = art_.glow(art_.file(piece.file), w, h, blurX, blurY, strength);
      if (!halo) continue;
      const Rect& r = piece.rect;
      double ux = r.w / w, uy = r.h / h;  // units a pixel of the picture
      Rect around{r.x - halo->padX * ux, r.y - halo->padY * uy, halo->w * ux, halo->h * uy};
      const std::uint64_t content = PaintKey().add(4).add(art_.file(piece.file)).add(w).add(h).add(blurX).add(blurY).add(strength).value();
      drawTexture(halo->texture, halo->w, halo->h, around, m, g.color, alpha * std::clamp(g.alpha, 0.0, 1.0), content);
    }
  }
  addPieces(*sym, frame, m, alpha);
}

void Renderer::addPieces(const Symbol& sym, int frame, const Affine& m, double alpha) {
  const int cap = sizeCap();
  for (const auto& piece : sym.art) {
    if (!piece.span.covers(frame)) continue;
    int w = 0, h = 0;
    pixelSize(piece.rect, m, w, h);
    w = std::min(w, cap);
    h = std::min(h, cap);
    if (w < 1 || h < 1) continue;
    // Made (and rasterised) only once the frame knows it shows: see flush.
    Item item;
    if (!place(item, w, h, piece.rect, m, 0xFFFFFF, alpha)) continue;
    item.source = art_.file(piece.file);
    item.makeW = w;
    item.makeH = h;
    if (piece.stretch) {
      // At the stage's scale, whatever the clip's own: one picture for every size it takes.
      item.makeW = std::min(pixels(piece.rect.w * ppuX_), cap);
      item.makeH = std::min(pixels(piece.rect.h * ppuY_), cap);
      if (item.makeW < 1 || item.makeH < 1) continue;
    }
    item.content = PaintKey().add(1).add(item.source).add(item.makeW).add(item.makeH).value();
    items_.push_back(item);
  }
}

void Renderer::drawText(const TextField& t, const Affine& m, double alpha) {
  // Glyphs are made at the field's vertical pixel scale; a stage stretched unevenly stretches
  // them sideways, as it does the art.
  double scale = length(m.c, m.d);
  auto img = text_.layout(t.text, t.format, t.box, scale);
  if (img) drawTexture(img->texture, img->w, img->h, img->place, m, 0xFFFFFF, alpha, textContent(t.text, t.format, t.box, scale));
}

int Renderer::checkBoxSource(bool ticked, std::uint32_t rgb) {
  // Made in its colour, one picture a colour: drawn untinted, as every text is.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
  std::string svg = ticked ? kTickedSvg : kBoxSvg;
  for (std::size_t at = svg.find("#ffffff"); at != std::string::npos; at = svg.find("#ffffff", at + 7)) svg.replace(at, 7, hex);
  return art_.builtin(std::string(ticked ? "checkbox-ticked" : "checkbox") + hex, svg);
}

void Renderer::drawCheckBox(const CheckBox& b, const Affine& m, double alpha) {
  const Rect& box = b.box;
  const TextStyle& st = b.format;
  double side = st.size * kBoxOfSize;
  if (box.h > 0) side = std::min(side, box.h);
  Rect square{box.x, box.y + (box.h - side) / 2, side, side};
  int w = 0, h = 0;
  pixelSize(square, m, w, h);
  if (w >= 1 && h >= 1) {
    const int source = checkBoxSource(b.selected, st.color), tw = std::min(w, maxTexture_), th = std::min(h, maxTexture_);
    auto tex = art_.art(source, tw, th, true);
    if (tex) drawTexture(tex->texture, w, h, square, m, 0xFFFFFF, alpha, PaintKey().add(1).add(source).add(tw).add(th).value());
  }
  double labelX = box.x + side * kLabelAt;
  Rect label{labelX, box.y, 0, box.h};
  if (box.w > 0) {
    label.w = box.right() - labelX;
    if (label.w <= 0) return;  // no room beside the square
  }
  const double scale = length(m.c, m.d);
  auto img = text_.layout(b.label, st, label, scale);
  if (img) drawTexture(img->texture, img->w, img->h, img->place, m, 0xFFFFFF, alpha, textContent(b.label, st, label, scale));
}

std::uint64_t Renderer::textContent(const std::string& text, const TextStyle& style, const Rect& box, double scale) const {
  // What the text's layout is made from (TextLayout's own key).
  return PaintKey()
      .add(3)
      .add(static_cast<std::uint64_t>(std::hash<std::string>{}(text)))
      .add(style.size)
      .add(static_cast<std::uint64_t>(style.color))
      .add(static_cast<int>(style.align))
      .add(static_cast<int>(style.bold) * 2 + static_cast<int>(style.wrap))
      .add(box.w)
      .add(box.h)
      .add(scale)
      .add(hanFace_)
      .value();
}

void Renderer::drawTexture(SDL_Texture* tex, int texW, int texH, const Rect& r, const Affine& m, std::uint32_t rgb, double alpha,
                           std::uint64_t content) {
  if (!tex) return;
  Item item;
  if (!place(item, texW, texH, r, m, rgb, alpha)) return;
  item.texture = tex;
  item.content = content;
  items_.push_back(item);
}

bool Renderer::place(Item& item, int texW, int texH, const Rect& r, const Affine& m, std::uint32_t rgb, double alpha) const {
  Point p0 = m.apply({r.x, r.y});
  Point u{m.a * r.w, m.b * r.w};  // the top side
  Point v{m.c * r.h, m.d * r.h};  // the left side
  // Unrotated (or turned by quarter turns), the picture is snapped to the pixel grid, so a
  // picture made at its drawn size is copied pixel for pixel and stays sharp.
  bool square = (std::abs(m.b) < kEps && std::abs(m.c) < kEps) || (std::abs(m.a) < kEps && std::abs(m.d) < kEps);
  if (square) {
    Point s0{std::round(p0.x), std::round(p0.y)};
    Point su{snapSide(s0.x, u.x, texW), snapSide(s0.y, u.y, texW)};
    Point sv{snapSide(s0.x, v.x, texH), snapSide(s0.y, v.y, texH)};
    p0 = s0;
    u = su;
    v = sv;
  }
  if (!std::isfinite(p0.x + p0.y + u.x + u.y + v.x + v.y)) return false;  // a clip scaled by NaN or infinity
  // Nothing of it on the output: nothing to do, and nothing to rasterise.
  const double W = outW_, H = outH_;
  double minX = std::min({p0.x, p0.x + u.x, p0.x + v.x, p0.x + u.x + v.x}), maxX = std::max({p0.x, p0.x + u.x, p0.x + v.x, p0.x + u.x + v.x});
  double minY = std::min({p0.y, p0.y + u.y, p0.y + v.y, p0.y + u.y + v.y}), maxY = std::max({p0.y, p0.y + u.y, p0.y + v.y, p0.y + u.y + v.y});
  if (maxX <= 0 || maxY <= 0 || minX >= W || minY >= H) return false;
  auto channel = [this](std::uint32_t c) { return static_cast<Uint8>(std::lround((c & 0xFF) * shade_)); };
  item.color = SDL_Color{channel(rgb >> 16), channel(rgb >> 8), channel(rgb), byte(alpha)};
  item.p0 = p0;
  item.u = u;
  item.v = v;
  item.square = square;
  item.texW = texW;
  item.texH = texH;
  item.bounds = PixelBox{std::max(0.0, std::floor(minX)), std::max(0.0, std::floor(minY)), std::min(W, std::ceil(maxX)), std::min(H, std::ceil(maxY))};
  item.inner = PixelBox{std::max(0.0, std::ceil(minX)), std::max(0.0, std::ceil(minY)), std::min(W, std::floor(maxX)), std::min(H, std::floor(maxY))};
  return true;
}

void Renderer::flush() {
  // From the top down: a picture whose pixels on the output all lie under an opaque, unturned
  // picture drawn above it would be painted over entirely, so it is neither made nor drawn (the
  // room's backdrop under a scene's own full-screen picture, a hidden picture under another).
  std::vector<PixelBox>& covers = covers_;
  covers.clear();
  hidden_ = 0;
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Item& item = *it;
    bool under = false;
    for (const auto& c : covers)
      if (c.holds(item.bounds)) {
        under = true;
        break;
      }
    if (under) {
      item.texture = nullptr;
      ++hidden_;
      continue;
    }
    bool opaque = false;
    if (item.source >= 0) {
      auto tex = art_.art(item.source, item.makeW, item.makeH, art_.rasterisedPixels() < budget_);
      if (!tex) continue;
      if (!tex->exact) stale_ = true;
      item.texture = tex->texture;
      opaque = tex->opaque;
    }
    if (opaque && item.square && item.color.a == 255 && item.inner.area() > 0) covers.push_back(item.inner);
  }
  paintFrame();
  drawn_ = items_.size() - hidden_;
}

PaintedBox Renderer::paintedBox(const Item& item) const {
  int realW = 0, realH = 0;
  SDL_QueryTexture(item.texture, nullptr, nullptr, &realW, &realH);
  // What the texture shows, not the texture: a cache may have made the same picture again
  // meanwhile at another address, or another picture at the address of one it let go.
  PaintKey key;
  key.add(item.content).add(realW).add(realH).add(item.p0.x).add(item.p0.y).add(item.u.x).add(item.u.y).add(item.v.x).add(item.v.y);
  const SDL_Color& c = item.color;
  const std::uint32_t rgba = std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a;
  key.add(static_cast<std::uint64_t>(rgba) << 1 | (item.square ? 1u : 0u));
  PaintedBox out;
  out.key = key.value();
  out.box = PixelRect{static_cast<int>(item.bounds.x0), static_cast<int>(item.bounds.y0), static_cast<int>(item.bounds.x1),
                      static_cast<int>(item.bounds.y1)};
  // Only a copy pixel for pixel comes out the same through a clip rectangle on the software
  // renderer, which starts a scaled or turned copy's sampling afresh at the clip's edge.
  if (software_) out.clipsExactly = pixelForPixel(item, realW, realH);
  if (!out.clipsExactly) {
    // Rounding in a turned or stretched copy may reach a pixel past the quad.
    out.box = PixelRect{std::max(out.box.x0 - 2, 0), std::max(out.box.y0 - 2, 0), std::min(out.box.x1 + 2, outW_), std::min(out.box.y1 + 2, outH_)};
  }
  return out;
}

void Renderer::paintFrame() {
  std::vector<PaintedBox> now;
  std::vector<Item> painted;
  tints_.fitScreen(outW_, outH_);
  for (const auto& item : items_)
    if (item.texture) {
      now.push_back(paintedBox(item));
      painted.push_back(item);
      // Drawn from a copy made in its colour, untinted (its key above keeps the colour).
      Item& p = painted.back();
      int realW = 0, realH = 0;
      SDL_QueryTexture(p.texture, nullptr, nullptr, &realW, &realH);
      SDL_Texture* plain = tints_.tinted(p.texture, PaintKey().add(p.content).add(realW).add(realH).value(), p.color);
      if (plain != p.texture) {
        p.texture = plain;
        p.content = PaintKey().add(p.content).add(static_cast<int>(p.color.r) << 16 | static_cast<int>(p.color.g) << 8 | p.color.b).value();
        p.color = SDL_Color{255, 255, 255, p.color.a};
      }
    }
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (!compose_ || !composed_->begin(outW_, outH_)) {
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    for (const Item& item : painted) paint(item);
    composed_->lose();
    lastPainted_.clear();
    repainted_ = static_cast<long long>(outW_) * outH_;
    return;
  }
  Damage damage;
  if (composed_->holds()) {
    damage = damageBetween(lastPainted_, now, outW_, outH_);
  } else {
    damage.rects.assign(1, PixelRect{0, 0, outW_, outH_});
    damage.whole = true;
  }
  repainted_ = 0;
  for (const auto& r : damage.rects) {
    const SDL_Rect clip{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (damage.whole) {
      SDL_RenderClear(renderer_);
    } else {
      SDL_RenderSetClipRect(renderer_, &clip);
      SDL_RenderFillRect(renderer_, &clip);
    }
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    for (std::size_t i = 0; i < painted.size(); ++i)
      if (damage.whole || now[i].box.meets(r)) paint(painted[i]);
    repainted_ += r.area();
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  composed_->end();
  lastPainted_ = std::move(now);
}

bool Renderer::pixelForPixel(const Item& item, int texW, int texH) {
  // Unturned, unflipped, at whole pixels and at the texture's own size.
  return item.square && item.u.y == 0 && item.v.x == 0 && item.u.x == texW && item.v.y == texH && item.p0.x == std::floor(item.p0.x) &&
         item.p0.y == std::floor(item.p0.y);
}

void Renderer::paint(const Item& item) {
  SDL_Texture* tex = item.texture;
  Point p0 = item.p0, u = item.u, v = item.v;
  int texW = 0, texH = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
  if (pixelForPixel(item, texW, texH)) {
    // A plain copy, cut to the output (and to a clip) by whole pixels, however far it reaches past.
    const SDL_Rect dst{static_cast<int>(p0.x), static_cast<int>(p0.y), texW, texH};
    SDL_SetTextureColorMod(tex, item.color.r, item.color.g, item.color.b);
    SDL_SetTextureAlphaMod(tex, item.color.a);
    SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return;
  }
  const bool square = item.square;
  const double W = outW_, H = outH_;
  double minX = std::min({p0.x, p0.x + u.x, p0.x + v.x, p0.x + u.x + v.x}), maxX = std::max({p0.x, p0.x + u.x, p0.x + v.x, p0.x + u.x + v.x});
  double minY = std::min({p0.y, p0.y + u.y, p0.y + v.y, p0.y + u.y + v.y}), maxY = std::max({p0.y, p0.y + u.y, p0.y + v.y, p0.y + u.y + v.y});
  const SDL_Color col = item.color;
  auto vert = [&](Point p, double tu, double tv) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, col, SDL_FPoint{static_cast<float>(tu), static_cast<float>(tv)}};
  };
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  // The texture's corners (s, t) in [0, 1]: only the part on the output is drawn, since the
  // software renderer would otherwise stretch the whole picture into a buffer of its full size.
  double s0 = 0, s1 = 1, t0 = 0, t1 = 1;
  auto clip = [](double from, double delta, double limit, double& lo, double& hi) {
    if (std::abs(delta) < kEps) return;
    double a = (0 - from) / delta, b = (limit - from) / delta;
    lo = std::max(lo, std::min(a, b));
    hi = std::min(hi, std::max(a, b));
  };
  if (square && (minX < -1 || minY < -1 || maxX > W + 1 || maxY > H + 1)) {
    clip(p0.x, u.x, W, s0, s1);
    clip(p0.y, u.y, H, s0, s1);
    clip(p0.x, v.x, W, t0, t1);
    clip(p0.y, v.y, H, t0, t1);
    if (s0 >= s1 || t0 >= t1) return;
    auto at = [&](double s, double t) { return Point{p0.x + s * u.x + t * v.x, p0.y + s * u.y + t * v.y}; };
    SDL_Vertex verts[4] = {vert(at(s0, t0), s0, t0), vert(at(s1, t0), s1, t0), vert(at(s1, t1), s1, t1), vert(at(s0, t1), s0, t1)};
    SDL_RenderGeometry(renderer_, tex, verts, 4, indices, 6);
    return;
  }
  double lu = length(u.x, u.y), lv = length(v.x, v.y);
  // The rotate-copy below scales the whole picture to its drawn size first: only for sizes near the output's.
  bool modest = lu <= 2 * std::max(W, H) && lv <= 2 * std::max(W, H);
  if (software_ && !square && modest && std::abs(u.x * v.x + u.y * v.y) < 1e-6 * lu * lv) {
    // The software renderer samples triangles without filtering, so a turned picture would come
    // out ragged; turned without skew, its smooth rotation draws the same quad cleanly.
    double angle = std::atan2(u.y, u.x) * 180.0 / std::numbers::pi;
    bool mirrored = u.x * v.y - u.y * v.x < 0;
    Point c{p0.x + (u.x + v.x) / 2, p0.y + (u.y + v.y) / 2};
    SDL_FRect dst{static_cast<float>(c.x - lu / 2), static_cast<float>(c.y - lv / 2), static_cast<float>(lu), static_cast<float>(lv)};
    const SDL_RendererFlip flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    SDL_Rect at;
    // A kept frame paints a still turned picture again whenever something near it changes: from
    // a copy turned once (painted whole, the frame is drawn as before, which the tests compare).
    SDL_Texture* made = compose_ ? tints_.turned(tex, PaintKey().add(item.content).add(texW).add(texH).add(angle).add(static_cast<double>(dst.w))
                                                          .add(static_cast<double>(dst.h)).add(static_cast<int>(flip)).value(),
                                                 dst, angle, flip, at)
                                 : nullptr;
    if (made) {
      SDL_SetTextureColorMod(made, col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(made, col.a);
      SDL_RenderCopy(renderer_, made, nullptr, &at);
      SDL_SetTextureColorMod(made, 255, 255, 255);
      SDL_SetTextureAlphaMod(made, 255);
      return;
    }
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr, flip);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return;
  }
  Point p1{p0.x + u.x, p0.y + u.y}, p2{p0.x + u.x + v.x, p0.y + u.y + v.y}, p3{p0.x + v.x, p0.y + v.y};
  SDL_Vertex verts[4] = {vert(p0, 0, 0), vert(p1, 1, 0), vert(p2, 1, 1), vert(p3, 0, 1)};
  SDL_RenderGeometry(renderer_, tex, verts, 4, indices, 6);
}

}  // namespace tw
