// Pictures made ahead, off the drawing thread: a queue of SVG rasterisations (or reads from the
// disk cache, or packed pictures to unpack) run by one worker thread, whose results the drawing thread takes in and uploads as
// textures when it has nothing else to do (textures belong to the renderer's thread). The queue
// is replaced as a whole when the stage moves on, so work for a scene the player left is dropped;
// the picture under way is finished and handed in like the others. The worker waits while a
// picture it made is not taken in yet, so made pictures never pile up in memory beside the cache. Inline mode does the work at
// once on the caller's thread (tests and shots stay deterministic; a build without threads).
// Depends on SDL2, SvgRaster (librsvg, cairo), PackedArt and ArtDiskCache.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/PackedArt.h"
#include "platform/sdl/SvgRaster.h"

namespace tw {

class ArtDiskCache;

struct ArtJob {
  int source = -1, w = 0, h = 0;
  std::string svg;  // the picture's text with this size put in
  std::uint64_t key = 0;
  ArtDiskCache* disk = nullptr;  // read from first, and given what is rasterised; null: none
  bool pack = false;             // handed in packed (PackedArt.h), not as a surface
  PackedPicture unpack;          // not empty: the picture is this one, unpacked (svg is not used)
  bool packedToo = false;        // a surface, and a packed copy of it beside
};

struct ArtMade {
  int source = -1, w = 0, h = 0;
  SDL_Surface* surface = nullptr;  // owned by whoever takes it; null: packed, or not made
  PackedPicture packed;            // when the job asked for it packed, or for a packed copy
  bool opaque = false, fromDisk = false, isPacked = false;
  bool unpacked = false;  // made from a packed picture, not rasterised nor read
  std::string error;
};

class ArtWorker {
 public:
  enum class Mode { Thread, Inline };
  // onMade runs on the worker's thread after each picture, so that a sleeping loop wakes to take
  // it in (an SDL user event); it must not touch the caches.
  explicit ArtWorker(Mode mode, std::function<void()> onMade = {});
  ~ArtWorker();
  ArtWorker(const ArtWorker&) = delete;
  ArtWorker& operator=(const ArtWorker&) = delete;

  // The queue becomes these jobs, first first; jobs queued before and not begun are dropped.
  void replace(std::vector<ArtJob> jobs);
  // What is made so far, in the order it was made.
  std::vector<ArtMade> take();
  // Nothing queued, nothing under way, nothing left to take.
  bool idle();
  // Blocks until a made picture waits to be taken, or the worker is idle.
  void wait();

 private:
  static ArtMade make(const ArtJob& job);
  void run();

  Mode mode_;
  std::function<void()> onMade_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<ArtJob> jobs_;
  std::vector<ArtMade> made_;
  bool busy_ = false, stopping_ = false;
  std::thread thread_;
};

}  // namespace tw
