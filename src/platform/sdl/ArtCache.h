// SVG pictures as textures: each file is read once, and rasterised (SvgRaster.h) once
// per pixel size it is drawn at (its viewBox stretched to exactly that size, aspect not kept), then
// kept in a cache whose byte budget follows the output's size (a few screens' worth: a phone at
// full resolution cannot hold a whole room), least recently drawn out first, never what the frame
// being drawn uses. With a disk cache (ArtDiskCache.h) a picture made in an earlier run is read
// back instead of rasterised. Pictures of what may show next are planned ahead (plan): those made
// are kept whatever the budget, the others become jobs for a worker (ArtWorker.h) whose results
// are taken in (adopt) on the drawing thread. What the worker makes also waits packed in memory
// (PackedArt.h), a few percent of its size, so that what the textures' budget cannot hold, or
// drops before it shows, is unpacked when shown instead of rasterised again; once a later plan
// has room, the worker unpacks it ahead. Also keeps the glow halos of pictures and tells which
// pictures are opaque in every pixel (the renderer leaves out what they hide). Pictures made in code (the check
// box) go through the same path. A missing or unreadable file draws nothing and is logged once.
// Depends on SDL2, SvgRaster (librsvg, cairo), ArtWorker and ArtDiskCache.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/ArtDiskCache.h"
#include "platform/sdl/ArtWorker.h"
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
    bool opaque = false;  // every pixel fully opaque: whatever lies under it does not show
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
  // Pictures are read from (and written to) this cache on disk before rasterising; null: none.
  void setDiskCache(ArtDiskCache* disk) { disk_ = disk; }
  // Ends a frame: trims the caches, least recently drawn first, keeping everything this frame drew.
  void endFrame();
  // The byte budgets for an output of w x h pixels: a few screens' worth of pictures.
  void fitScreen(int w, int h);
  std::size_t bytes() const { return art_.bytes(); }
  // Since the cache was made: pictures rasterised, and pictures read back from the disk cache.
  std::uint64_t rasterisations() const { return rasterisations_; }
  std::uint64_t loadedFromDisk() const { return loaded_; }
  // Pictures a frame unpacked from the packed shelf (not those the worker unpacked ahead).
  std::uint64_t unpackedInFrames() const { return unpacked_; }
  std::size_t budget() const { return art_.cap(); }

  // A picture at a size: what a frame would ask art() for.
  struct Wanted {
    int source = -1, w = 0, h = 0;
    bool operator==(const Wanted&) const = default;
  };
  // Plans what the stage may need next. `shown`: the pictures of the stage as it stands, kept if
  // made (the frame makes the others itself); `ahead`: those of what may show next, first most
  // wanted, kept if made and otherwise returned as jobs, while the budget holds them beside the
  // pictures on show. Replaces the plan before it.
  std::vector<ArtJob> plan(const std::vector<Wanted>& shown, const std::vector<Wanted>& ahead);
  // Takes in pictures a worker made: uploaded and kept when the plan still wants them and no
  // frame made them meanwhile, else freed. Returns how many were taken in.
  std::size_t adopt(std::vector<ArtMade> made);
  // Bytes the pictures kept for the plan take as textures, beside those on show; and the bytes of
  // the packed pictures.
  std::size_t plannedBytes() const { return planned_; }
  std::size_t packedBytes() const { return shelfBytes_; }
  bool has(int source, int w, int h) const { return art_.entries().count(ArtKey{source, w, h}) != 0; }

 private:
  struct Source {
    std::string name;
    std::string svg;  // builtin text, or the file's text once read
    bool builtin = false, read = false, bad = false;
    SvgTemplate tpl;
    std::uint64_t key = 0;  // of its content: names it in the disk cache
  };
  struct ArtKey {
    int source, w, h;
    bool operator<(const ArtKey& o) const { return std::tie(source, w, h) < std::tie(o.source, o.w, o.h); }
    bool operator==(const ArtKey&) const = default;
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
  void badFile(Source& s, const std::string& why);

  // The picture at w x h: from the disk cache, else rasterised (and given to the disk cache).
  SDL_Surface* make(Source& s, int w, int h);

  SDL_Renderer* renderer_;
  bool software_ = false;
  ArtDiskCache* disk_ = nullptr;
  OnceLog log_;
  std::map<std::string, int> ids_;
  std::vector<Source> sources_;
  TextureCache<ArtKey, bool> art_;  // extra: opaque
  TextureCache<GlowKey, Pad> glows_;
  std::uint64_t frame_ = 1;
  std::uint64_t rasterised_ = 0;
  std::uint64_t rasterisations_ = 0, loaded_ = 0, unpacked_ = 0;
  std::vector<ArtKey> planned_keys_;  // what the plan asked the worker for
  std::size_t planned_ = 0;
  // Pictures the worker made for a plan, packed; unpacked when a frame asks and no texture holds them.
  struct Shelved {
    PackedPicture picture;
    std::uint64_t plan = 0;  // the last plan that wanted it
  };
  std::map<ArtKey, Shelved> shelf_;
  std::size_t shelfBytes_ = 0, shelfCap_ = 4u << 20;
  std::size_t screenBytes_ = 0;  // of the output, as fitScreen was told
  std::uint64_t plans_ = 0;
  void trimShelf();
  // The packed picture unpacked, and whether it is opaque; null when none waits.
  SDL_Surface* unshelve(const ArtKey& key, bool& opaque);
  // The same straight into a texture, where the renderer allows it; null otherwise.
  SDL_Texture* unshelveTexture(const ArtKey& key, bool& opaque);
  void shelve(const ArtKey& key, PackedPicture picture);
};

}  // namespace tw
