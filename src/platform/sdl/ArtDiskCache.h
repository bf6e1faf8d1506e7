// Rasterised pictures kept on disk between runs, so that a scene seen once (in this run or an
// earlier one) is read back instead of rasterised again. One file a picture and size, named by a
// hash of the SVG's content and the pixel size, so a changed picture is simply another key.
// A file holds a short header (magic, content hash, size, lengths, checksum) and the pixels
// compressed with zlib. Files are written on a thread of their own to a temporary name, flushed
// and renamed, so a crash never leaves half a file under a real name; a file that is short, bad
// or of another format is ignored, removed and written anew by the next rasterisation.
// Limits: nothing is ever pruned (a changed picture leaves its old files behind until the folder
// is cleared); no locking between two games run at once (each writes whole files by rename).
// Depends on SDL2 (surfaces), zlib and the C++ standard library's threads and files.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tw {

// The key of a picture's content: a 64-bit FNV-1a hash of its bytes.
std::uint64_t contentKey(const std::string& bytes);

class ArtDiskCache {
 public:
  // An empty folder: a cache that keeps nothing.
  explicit ArtDiskCache(std::filesystem::path folder);
  ~ArtDiskCache();  // finishes the writes under way
  ArtDiskCache(const ArtDiskCache&) = delete;
  ArtDiskCache& operator=(const ArtDiskCache&) = delete;

  // The picture of that content at w x h as a new ARGB8888 surface, or null when none is kept
  // (or the one kept is unreadable: then it is removed).
  SDL_Surface* load(std::uint64_t key, int w, int h);
  // Keeps a copy of the surface; written in the background.
  void store(std::uint64_t key, const SDL_Surface* surface);
  // Waits until every write asked for so far is on disk.
  void flush();
  std::filesystem::path fileOf(std::uint64_t key, int w, int h) const;

 private:
  struct Job {
    std::uint64_t key;
    int w, h;
    std::vector<std::uint32_t> pixels;
  };
  void writer();
  void write(const Job& job);

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  bool busy_ = false, stopping_ = false;
  std::thread thread_;
};

}  // namespace tw
