// SVG pictures as textures: each file is read once, and rasterised by SDL2_image's SVG loader once
// per pixel size it is drawn at (its viewBox stretched to exactly that size, aspect not kept), then
// kept in a byte-capped cache. Also keeps the glow halos of pictures. Pictures made in code (the
// check box) go through the same path. A missing or unreadable file draws nothing and is logged once.
// Depends on SDL2 and SDL2_image (IMG_LoadSizedSVG_RW).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/OnceLog.h"
#include "platform/sdl/TextureCache.h"

namespace tw {

// The root element of an SVG text split so that any pixel size can be put in: head + size + tail.
struct SvgTemplate {
  std::string head, tail;
  std::string withSize(int w, int h) const;
};
// False when the text has no <svg> element.
bool makeSvgTemplate(const std::string& svg, SvgTemplate& out);

class ArtCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool exact = true;  // false: a stand-in of another size, drawn stretched until the exact one is made
  };
  struct Halo {
    SDL_Texture* texture = nullptr;  // white; coloured when drawn
    int w = 0, h = 0, padX = 0, padY = 0;
  };

  ArtCache(SDL_Renderer* renderer, std::ostream& log);

  // A picture by file path, read on first use.
  int file(const std::string& path);
  // A picture whose SVG text is made in code, under a name of its own.
  int builtin(const std::string& name, const std::string& svg);

  // The picture at w x h pixels. When mayRasterise is false and that size is not made yet, the
  // nearest size already made is given instead (exact false), if there is one.
  std::optional<Texture> art(int source, int w, int h, bool mayRasterise);
  // The halo of the picture at w x h pixels; blur in pixels, strength in hundredths.
  std::optional<Halo> glow(int source, int w, int h, int blurX, int blurY, int strength100);

  // Pixels rasterised since the last endFrame: the renderer keeps a frame's new work bounded.
  std::uint64_t rasterisedPixels() const { return rasterised_; }
  // Ends a frame: trims the caches, keeping everything this frame drew.
  void endFrame();

 private:
  struct Source {
    std::string name;
    std::string svg;  // builtin text, or the file's text once read
    bool builtin = false, read = false, bad = false;
    SvgTemplate tpl;
  };
  struct ArtKey {
    int source, w, h;
    bool operator<(const ArtKey& o) const { return std::tie(source, w, h) < std::tie(o.source, o.w, o.h); }
  };
  struct GlowKey {
    int source, w, h, blurX, blurY, strength;
    bool operator<(const GlowKey& o) const {
      return std::tie(source, w, h, blurX, blurY, strength) < std::tie(o.source, o.w, o.h, o.blurX, o.blurY, o.strength);
    }
  };
  struct Pad {
    int x = 0, y = 0;
  };

  bool ready(Source& s);
  SDL_Surface* rasterise(Source& s, int w, int h);
  SDL_Texture* upload(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  OnceLog log_;
  std::map<std::string, int> ids_;
  std::vector<Source> sources_;
  TextureCache<ArtKey, char> art_;
  TextureCache<GlowKey, Pad> glows_;
  std::uint64_t frame_ = 1;
  std::uint64_t rasterised_ = 0;
};

}  // namespace tw
