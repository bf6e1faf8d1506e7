// Rasterised pictures on disk between runs; see ArtDiskCache.h.
// Depends on SDL2, zlib and the standard library.
#include "platform/sdl/ArtDiskCache.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tw {
namespace {

constexpr char kMagic[8] = {'T', 'W', 'A', 'R', 'T', '0', '0', '1'};
// Writes waiting beyond this are dropped: each holds a whole picture in memory, and the next
// rasterisation of the same picture asks again.
constexpr std::size_t kMaxPending = 8;
// Sizes no picture of the game reaches: a header that claims more is not believed.
constexpr int kMaxSide = 16384;

// Copied to and from disk as raw bytes, in the machine's own byte order and layout; a change to
// the fields needs a new kMagic, or files already kept would be misread. `packed` counts the
// compressed bytes after the header, while `crc` covers the pixels before compression.
struct Header {
  char magic[8];
  std::uint64_t key;
  std::uint32_t w, h, packed, crc;
};

}  // namespace

// Bytes are taken as unsigned char, since a negative char would spread its sign into the upper
// bits. The result names files, so any change here orphans those already on disk.
std::uint64_t contentKey(const std::string& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// An empty folder starts no thread, which the destructor recognises by thread_ not being joinable.
ArtDiskCache::ArtDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (!folder_.empty()) thread_ = std::thread([this] { writer(); });
}

ArtDiskCache::~ArtDiskCache() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so the writer cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

// Key 255 at 64 x 32 gives 00000000000000ff-64x32.art.
std::filesystem::path ArtDiskCache::fileOf(std::uint64_t key, int w, int h) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.art", static_cast<unsigned long long>(key), w, h);
  return folder_ / name;
}

// Runs on the caller's thread without the mutex: writer() puts files in place by rename, so a file
// found here is not one still being written.
SDL_Surface* ArtDiskCache::load(std::uint64_t key, int w, int h) {
  if (folder_.empty() || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return nullptr;
  const std::filesystem::path file = fileOf(key, w, h);
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto reject = [&file]() -> SDL_Surface* {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return nullptr;
  };
  Header hd;
  if (bytes.size() < sizeof hd) return reject();
  std::memcpy(&hd, bytes.data(), sizeof hd);
  // The length must match exactly: with a 32-byte header, a file of 1032 bytes has to claim 1000
  // packed bytes.
  if (std::memcmp(hd.magic, kMagic, sizeof kMagic) != 0 || hd.key != key || hd.w != static_cast<std::uint32_t>(w) ||
      hd.h != static_cast<std::uint32_t>(h) || hd.packed != bytes.size() - sizeof hd)
    return reject();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Running out of memory says nothing about the file, so it stays.
  if (!s) return nullptr;
  const uLongf want = static_cast<uLongf>(w) * static_cast<uLongf>(h) * 4;
  uLongf got = want;
  // The surface's rows are packed (pitch w * 4) for this format, so the pixels go in directly.
  bool ok = s->pitch == w * 4 &&
            uncompress(static_cast<Bytef*>(s->pixels), &got, reinterpret_cast<const Bytef*>(bytes.data() + sizeof hd), hd.packed) == Z_OK &&
            got == want && crc32(0, static_cast<const Bytef*>(s->pixels), static_cast<uInt>(want)) == hd.crc;
  if (!ok) {
    SDL_FreeSurface(s);
    return reject();
  }
  return s;
}

// The pixels are converted and copied before returning, so the caller may free or change its
// surface at once.
void ArtDiskCache::store(std::uint64_t key, const SDL_Surface* surface) {
  if (folder_.empty() || !surface || surface->w < 1 || surface->h < 1) return;
  Job job{key, surface->w, surface->h, {}};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return;
  job.pixels.resize(static_cast<std::size_t>(job.w) * static_cast<std::size_t>(job.h));
  // Row by row, because the converted surface's pitch may be wider than w * 4 while the job's
  // pixels have no gaps.
  for (int y = 0; y < job.h; ++y)
    std::memcpy(job.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(job.w),
                static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->pitch),
                static_cast<std::size_t>(job.w) * 4);
  SDL_FreeSurface(argb);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (jobs_.size() >= kMaxPending) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void ArtDiskCache::flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  // An empty queue is not enough: the last job has left it while still being written. Failed
  // writes also end the wait.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void ArtDiskCache::writer() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // Stopping does not cut the queue short: jobs still waiting are written first, and the
    // destructor's join lasts that long.
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, with nothing left to write
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // Unlocked during the slow write, so store() can queue more meanwhile.
    lock.unlock();
    write(job);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

void ArtDiskCache::write(const Job& job) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const auto raw = static_cast<uLong>(job.pixels.size() * 4);
  // Goes in as the room available, the worst case for this input, and comes back from compress2 as
  // the bytes really used.
  uLongf packed = compressBound(raw);
  std::vector<Bytef> out(sizeof(Header) + packed);
  if (compress2(out.data() + sizeof(Header), &packed, reinterpret_cast<const Bytef*>(job.pixels.data()), raw, Z_BEST_SPEED) != Z_OK) return;
  Header hd;
  std::memcpy(hd.magic, kMagic, sizeof kMagic);
  hd.key = job.key;
  hd.w = static_cast<std::uint32_t>(job.w);
  hd.h = static_cast<std::uint32_t>(job.h);
  hd.packed = static_cast<std::uint32_t>(packed);
  hd.crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(job.pixels.data()), static_cast<uInt>(raw)));
  std::memcpy(out.data(), &hd, sizeof hd);
  const std::filesystem::path file = fileOf(job.key, job.w, job.h);
  std::filesystem::path tmp = file;
  // The process id keeps two running games from writing to the same temporary file.
  tmp += ".tmp" + std::to_string(::getpid());
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return;
  bool ok = std::fwrite(out.data(), 1, sizeof hd + packed, f) == sizeof hd + packed;
  // The call stands before `&& ok` so that it runs even after a failure; otherwise fclose could be
  // skipped and the handle leak.
  ok = std::fflush(f) == 0 && ok;
  // Synced before the rename, so the real name does not appear ahead of its data.
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) std::filesystem::rename(tmp, file, ec);
  if (!ok || ec) std::filesystem::remove(tmp, ec);
}

}  // namespace tw
