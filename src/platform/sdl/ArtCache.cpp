// SVG pictures rasterised once per pixel size and cached as textures; see ArtCache.h.
// Depends on SDL2, SvgRaster and ArtWorker.
#include "platform/sdl/ArtCache.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/sdl/Glow.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tw {
namespace {

// Until the output's size is known; then the budget follows it (fitScreen).
constexpr std::size_t kArtBytes = 64u << 20;
constexpr std::size_t kGlowBytes = 16u << 20;
// A scene draws two or three full-screen pictures and some smaller ones: four screens' worth keeps
// the scene on show and the one before it, while a phone at 2340 x 1080 holds 40 MB, not a room.
// The budget is what the device can spare, so a smaller screen keeps more screens of it: at
// 1056 x 620 fourteen, most of a room, and a jump nothing foresaw finds its pictures made.
constexpr std::size_t kScreensOfArt = 4, kScreensOfGlow = 1;
constexpr std::size_t kMinArtBytes = 36u << 20, kMinGlowBytes = 8u << 20;
// Packed pictures of what may show next: half a screen's raw bytes holds a room's worth.
constexpr std::size_t kMinShelfBytes = 4u << 20;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct Attribute {
  std::string name, text;  // text: the whole attribute as written, name="value"
  std::string value;
};

}  // namespace

std::string SvgTemplate::withSize(int w, int h) const {
  return head + " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" preserveAspectRatio=\"none\"" + tail;
}

bool makeSvgTemplate(const std::string& svg, SvgTemplate& out) {
  // The root element: "<svg" followed by a space or the end of the tag.
  std::size_t at = 0;
  for (;;) {
    at = svg.find("<svg", at);
    if (at == std::string::npos) return false;
    char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
    if (isSpace(next) || next == '>' || next == '/') break;
    at += 4;
  }
  // Its attributes, up to the '>' that is not inside a quoted value.
  std::vector<Attribute> attrs;
  std::size_t i = at + 4;
  while (i < svg.size()) {
    while (i < svg.size() && isSpace(svg[i])) ++i;
    if (i >= svg.size()) return false;
    if (svg[i] == '>' || svg[i] == '/') break;
    std::size_t start = i;
    while (i < svg.size() && !isSpace(svg[i]) && svg[i] != '=' && svg[i] != '>' && svg[i] != '/') ++i;
    Attribute a;
    a.name = svg.substr(start, i - start);
    while (i < svg.size() && isSpace(svg[i])) ++i;
    if (i < svg.size() && svg[i] == '=') {
      ++i;
      while (i < svg.size() && isSpace(svg[i])) ++i;
      if (i >= svg.size()) return false;
      char q = svg[i];
      if (q == '"' || q == '\'') {
        std::size_t end = svg.find(q, i + 1);
        if (end == std::string::npos) return false;
        a.value = svg.substr(i + 1, end - i - 1);
        i = end + 1;
      } else {
        std::size_t vs = i;
        while (i < svg.size() && !isSpace(svg[i]) && svg[i] != '>') ++i;
        a.value = svg.substr(vs, i - vs);
      }
    }
    a.text = svg.substr(start, i - start);
    if (a.name.empty()) return false;
    attrs.push_back(a);
  }
  if (i >= svg.size()) return false;

  // The size is put in per rasterisation and the viewBox is stretched to it; a file without a
  // viewBox keeps its own width and height as one, so that stretching still shows all of it.
  std::string head = svg.substr(0, at + 4);
  bool hasViewBox = false;
  std::string width, height;
  for (const auto& a : attrs) {
    if (a.name == "width") width = a.value;
    else if (a.name == "height") height = a.value;
    else if (a.name == "preserveAspectRatio") continue;
    else {
      if (a.name == "viewBox") hasViewBox = true;
      head += " " + a.text;
    }
  }
  if (!hasViewBox && !width.empty() && !height.empty()) {
    char* endW = nullptr;
    char* endH = nullptr;
    double w = std::strtod(width.c_str(), &endW), h = std::strtod(height.c_str(), &endH);
    bool plain = (std::string(endW).empty() || std::string(endW) == "px") && (std::string(endH).empty() || std::string(endH) == "px");
    if (plain && w > 0 && h > 0) {
      std::ostringstream vb;
      vb << " viewBox=\"0 0 " << w << ' ' << h << '"';
      head += vb.str();
    }
  }
  out.head = head;
  out.tail = svg.substr(i);
  return true;
}

namespace {

// Pictures are megabytes each, made and freed all the time, on two threads. glibc's allocator
// raises its threshold for mapping big blocks after each one is freed, and then serves them from
// its heaps, where a freed picture stays resident between smaller blocks: the process kept tens of
// megabytes it no longer used. A fixed threshold hands every picture back to the system when freed.
void keepPicturesOutOfTheHeap() {
#ifdef __GLIBC__
  static const bool once = [] { return mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1; }();
  (void)once;
#endif
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::ostream& log)
    : renderer_(renderer), log_(log), art_(kArtBytes), glows_(kGlowBytes) {
  keepPicturesOutOfTheHeap();
  SDL_RendererInfo info;
  software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int ArtCache::file(const std::string& path) {
  auto it = ids_.find(path);
  if (it != ids_.end()) return it->second;
  Source s;
  s.name = path;
  sources_.push_back(std::move(s));
  int id = static_cast<int>(sources_.size()) - 1;
  ids_[path] = id;
  return id;
}

int ArtCache::builtin(const std::string& name, const std::string& svg) {
  std::string key = "builtin:" + name;
  auto it = ids_.find(key);
  if (it != ids_.end()) return it->second;
  Source s;
  s.name = key;
  s.svg = svg;
  s.builtin = true;
  sources_.push_back(std::move(s));
  int id = static_cast<int>(sources_.size()) - 1;
  ids_[key] = id;
  return id;
}

bool ArtCache::ready(Source& s) {
  if (s.bad) return false;
  if (s.read) return true;
  s.read = true;
  if (!s.builtin) {
    std::ifstream in(s.name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      log_.once("art " + s.name, "art file " + s.name + " cannot be read; it is not drawn");
      s.bad = true;
      return false;
    }
    s.svg = text.str();
  }
  s.key = contentKey(s.svg);
  if (!makeSvgTemplate(s.svg, s.tpl)) {
    log_.once("art " + s.name, "art file " + s.name + " holds no <svg> element; it is not drawn");
    s.bad = true;
    return false;
  }
  s.svg.clear();
  s.svg.shrink_to_fit();
  return true;
}

SDL_Surface* ArtCache::rasterise(Source& s, int w, int h) {
  if (!ready(s)) return nullptr;
  std::string why;
  SDL_Surface* surface = rasteriseSvg(s.tpl.withSize(w, h), w, h, why);
  if (!surface) {
    badFile(s, why);
    return nullptr;
  }
  rasterised_ += static_cast<std::uint64_t>(surface->w) * static_cast<std::uint64_t>(surface->h);
  ++rasterisations_;
  return surface;
}

void ArtCache::badFile(Source& s, const std::string& why) {
  log_.once("art " + s.name, "art file " + s.name + " cannot be drawn (" + why + "); it is not drawn");
  s.bad = true;
}

SDL_Surface* ArtCache::make(Source& s, int w, int h) {
  if (!ready(s)) return nullptr;
  if (disk_) {
    if (SDL_Surface* kept = disk_->load(s.key, w, h)) {
      rasterised_ += static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);  // reading costs a frame's time too
      ++loaded_;
      return kept;
    }
  }
  SDL_Surface* surface = rasterise(s, w, h);
  if (surface && disk_) disk_->store(s.key, surface);
  return surface;
}

SDL_Texture* ArtCache::upload(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!t) {
    log_.once(std::string("texture ") + SDL_GetError(), std::string("a picture cannot be made a texture (SDL: ") + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

std::optional<ArtCache::Texture> ArtCache::art(int source, int w, int h, bool mayRasterise) {
  if (source < 0 || source >= static_cast<int>(sources_.size()) || w < 1 || h < 1) return std::nullopt;
  Source& s = sources_[static_cast<std::size_t>(source)];
  if (s.bad) return std::nullopt;
  if (auto* e = art_.find(ArtKey{source, w, h}, frame_)) {
    if (!e->texture) return std::nullopt;
    return Texture{e->texture, e->w, e->h, true, e->extra};
  }
  if (!mayRasterise) {
    // The nearest size already made stands in for this frame.
    const TextureCache<ArtKey, bool>::Entry* best = nullptr;
    ArtKey bestKey{source, 0, 0};
    long bestCost = LONG_MAX;
    for (auto it = art_.entries().lower_bound(ArtKey{source, INT_MIN, INT_MIN}); it != art_.entries().end() && it->first.source == source;
         ++it) {
      if (!it->second.texture) continue;
      long cost = std::labs(long(it->first.w) - w) + std::labs(long(it->first.h) - h);
      if (cost < bestCost) {
        bestCost = cost;
        best = &it->second;
        bestKey = it->first;
      }
    }
    if (best) {
      art_.find(bestKey, frame_);
      return Texture{best->texture, best->w, best->h, false, best->extra};
    }
  }
  bool solid = false;
  // Older pictures make room before this one is made, not after the frame (as endFrame would,
  // kept ones last): a frame that makes several would hold them all beside what was to go.
  art_.trim(frame_, true, TextureCache<ArtKey, bool>::bytesFor(w, h));
  if (SDL_Texture* t = unshelveTexture(ArtKey{source, w, h}, solid)) {
    ++unpacked_;
    rasterised_ += static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
    auto& e = art_.put(ArtKey{source, w, h}, t, w, h, solid, frame_);
    return Texture{e.texture, e.w, e.h, true, e.extra};
  }
  SDL_Surface* surface = unshelve(ArtKey{source, w, h}, solid);
  if (surface) {
    ++unpacked_;
    rasterised_ += static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);  // unpacking costs a frame's time too
  } else {
    surface = make(s, w, h);
    if (surface) solid = surfaceOpaque(surface);
  }
  if (!surface) return std::nullopt;
  SDL_Texture* t = upload(surface);
  int tw = surface->w, th = surface->h;
  SDL_FreeSurface(surface);
  auto& e = art_.put(ArtKey{source, w, h}, t, tw, th, solid, frame_);
  if (!e.texture) return std::nullopt;
  return Texture{e.texture, e.w, e.h, true, e.extra};
}

std::optional<ArtCache::Halo> ArtCache::glow(int source, int w, int h, int blurX, int blurY, int strength100) {
  if (source < 0 || source >= static_cast<int>(sources_.size()) || w < 1 || h < 1) return std::nullopt;
  Source& s = sources_[static_cast<std::size_t>(source)];
  if (s.bad) return std::nullopt;
  GlowKey key{source, w, h, blurX, blurY, strength100};
  auto* e = glows_.find(key, frame_);
  if (!e) {
    // The silhouette comes from a fresh rasterisation: textures cannot be read back cheaply.
    SDL_Surface* surface = make(s, w, h);
    GlowImage g = makeGlow(surface, blurX, blurY, strength100 / 100.0);
    if (surface) SDL_FreeSurface(surface);
    SDL_Texture* t = upload(g.surface);
    int gw = g.surface ? g.surface->w : 0, gh = g.surface ? g.surface->h : 0;
    if (g.surface) SDL_FreeSurface(g.surface);
    e = &glows_.put(key, t, gw, gh, Pad{g.padX, g.padY}, frame_);
  }
  if (!e->texture) return std::nullopt;
  return Halo{e->texture, e->w, e->h, e->extra.x, e->extra.y};
}

std::vector<ArtJob> ArtCache::plan(const std::vector<Wanted>& shown, const std::vector<Wanted>& ahead) {
  art_.newKeep();
  ++plans_;
  planned_keys_.clear();
  planned_ = 0;
  std::size_t onShow = 0;
  for (const auto& p : shown)
    if (art_.keep(ArtKey{p.source, p.w, p.h})) onShow += TextureCache<ArtKey, bool>::bytesFor(p.w, p.h);
  const std::size_t room = art_.cap() > onShow ? art_.cap() - onShow : 0;
  std::vector<ArtJob> jobs;
  bool full = false;  // the textures' budget is spent: the rest waits packed
  for (const auto& p : ahead) {
    if (p.source < 0 || p.source >= static_cast<int>(sources_.size()) || p.w < 1 || p.h < 1) continue;
    const ArtKey key{p.source, p.w, p.h};
    if (std::find(planned_keys_.begin(), planned_keys_.end(), key) != planned_keys_.end()) continue;
    const auto* e = art_.entries().count(key) ? &art_.entries().at(key) : nullptr;
    if (e && art_.kept(*e)) continue;  // on show already
    const std::size_t bytes = TextureCache<ArtKey, bool>::bytesFor(p.w, p.h);
    if (!full && planned_ + bytes > room) full = true;
    Source& s = sources_[static_cast<std::size_t>(p.source)];
    if (e && !full) {
      art_.keep(key);
    } else if (auto shelved = shelf_.find(key); shelved != shelf_.end()) {
      shelved->second.plan = plans_;
      // Room for it as a texture now (the stage moved on and freed some): unpacked ahead too,
      // while a screen's worth stays free for what a frame makes itself.
      if (!full && !e && planned_ + bytes + screenBytes_ <= room) {
        ArtJob job{p.source, p.w, p.h, {}, s.key, nullptr, false, {}, false};
        job.unpack = shelved->second.picture;
        jobs.push_back(std::move(job));
      }
    } else if (ready(s)) {
      // Made on the worker, and packed too: when its texture goes, or for one the budget cannot
      // hold beside what shows (made already, then, but not to be kept), it waits packed.
      jobs.push_back(ArtJob{p.source, p.w, p.h, s.tpl.withSize(p.w, p.h), s.key, disk_, full || e != nullptr, {}, true});
    } else {
      continue;
    }
    planned_keys_.push_back(key);
    if (!full) planned_ += bytes;
  }
  // What the plan no longer wants makes room for what it will bring.
  art_.trim(frame_);
  trimShelf();
  return jobs;
}

void ArtCache::trimShelf() {
  // Oldest plan first; what this plan wants goes last.
  while (shelfBytes_ > shelfCap_ && !shelf_.empty()) {
    auto oldest = shelf_.begin();
    for (auto it = shelf_.begin(); it != shelf_.end(); ++it)
      if (it->second.plan < oldest->second.plan) oldest = it;
    shelfBytes_ -= oldest->second.picture.bytes.size();
    shelf_.erase(oldest);
  }
}

SDL_Surface* ArtCache::unshelve(const ArtKey& key, bool& opaque) {
  auto it = shelf_.find(key);
  if (it == shelf_.end()) return nullptr;
  // The packed copy stays, for when the budget drops the texture again (a hub and its scenes).
  opaque = it->second.picture.opaque;
  return unpackPicture(it->second.picture);
}

SDL_Texture* ArtCache::unshelveTexture(const ArtKey& key, bool& opaque) {
  // The software renderer's texture is a surface of its own: unpacked straight into it, the
  // picture is written once instead of into a surface first and then copied.
  if (!software_) return nullptr;
  auto it = shelf_.find(key);
  if (it == shelf_.end()) return nullptr;
  const PackedPicture& p = it->second.picture;
  SDL_Texture* t = SDL_CreateTexture(renderer_, p.format, SDL_TEXTUREACCESS_STREAMING, p.w, p.h);
  if (!t) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  bool ok = SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0;
  ok = ok && unpackPictureInto(p, pixels, pitch);
  if (pixels) SDL_UnlockTexture(t);
  if (!ok) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  opaque = p.opaque;
  return t;
}

void ArtCache::shelve(const ArtKey& key, PackedPicture picture) {
  shelfBytes_ += picture.bytes.size();
  shelf_[key] = Shelved{std::move(picture), plans_};
  trimShelf();
}

std::size_t ArtCache::adopt(std::vector<ArtMade> made) {
  std::size_t taken = 0;
  for (auto& m : made) {
    const ArtKey key{m.source, m.w, m.h};
    const bool wanted = std::find(planned_keys_.begin(), planned_keys_.end(), key) != planned_keys_.end();
    if (m.source < 0 || m.source >= static_cast<int>(sources_.size())) {
      if (m.surface) SDL_FreeSurface(m.surface);
      continue;
    }
    Source& s = sources_[static_cast<std::size_t>(m.source)];
    if (m.isPacked) {
      if (wanted && !shelf_.count(key)) {
        if (m.fromDisk) ++loaded_;
        else ++rasterisations_;
        shelve(key, std::move(m.packed));
        ++taken;
      }
      continue;
    }
    if (!m.surface) {
      if (!s.bad && !m.unpacked) badFile(s, m.error);
      continue;
    }
    // The packed copy stays beside the texture: the budget may drop the texture before it shows.
    if (wanted && !m.packed.bytes.empty() && !shelf_.count(key)) shelve(key, std::move(m.packed));
    if (wanted && !art_.entries().count(key)) {
      if (m.fromDisk) ++loaded_;
      else if (!m.unpacked) ++rasterisations_;
      art_.trim(frame_, false, TextureCache<ArtKey, bool>::bytesFor(m.surface->w, m.surface->h));
      SDL_Texture* t = upload(m.surface);
      // Made for later: as recent as the frame before, so the budget weighs it with what shows.
      art_.put(key, t, m.surface->w, m.surface->h, m.opaque, frame_ > 1 ? frame_ - 1 : 0);
      art_.keep(key);
      art_.trim(frame_);
      ++taken;
    }
    SDL_FreeSurface(m.surface);
    m.surface = nullptr;
  }
  return taken;
}

void ArtCache::fitScreen(int w, int h) {
  const std::size_t screen = static_cast<std::size_t>(std::max(w, 1)) * static_cast<std::size_t>(std::max(h, 1)) * 4;
  screenBytes_ = screen;
  art_.setCap(std::max(kMinArtBytes, kScreensOfArt * screen));
  glows_.setCap(std::max(kMinGlowBytes, kScreensOfGlow * screen));
  shelfCap_ = std::max(kMinShelfBytes, screen / 2);
}

void ArtCache::endFrame() {
  art_.trim(frame_, true);
  glows_.trim(frame_);
  ++frame_;
  rasterised_ = 0;
}

}  // namespace tw
