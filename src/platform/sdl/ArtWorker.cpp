// The worker that makes pictures ahead; see ArtWorker.h.
#include "platform/sdl/ArtWorker.h"

#include <utility>

#include "platform/sdl/ArtDiskCache.h"

namespace tw {

// Makes pictures on a worker thread, or within the caller's own call when inline, and holds them
// until they are collected. Jobs enter through replace, run passes them one by one to make, and
// take hands the results over along with their surfaces. In thread mode mutex_ guards the queue,
// the results and both flags, while wake_ rouses the worker and idle_ rouses wait.
ArtWorker::ArtWorker(Mode mode, std::function<void()> onMade) : mode_(mode), onMade_(std::move(onMade)) {
  if (mode_ == Mode::Thread) thread_ = std::thread([this] { run(); });
}

ArtWorker::~ArtWorker() {
  if (thread_.joinable()) {
    {
      // Set under the lock, so the worker cannot test its condition, miss the notify and then
      // sleep for good, which would hang the join.
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
  }
  // The worker has ended by now, so no lock is needed; surfaces nobody took still belong here.
  for (auto& m : made_)
    if (m.surface) SDL_FreeSurface(m.surface);
}

ArtMade ArtWorker::make(const ArtJob& job) {
  ArtMade m;
  m.source = job.source;
  m.w = job.w;
  m.h = job.h;
  if (!job.unpack.bytes.empty()) {
    m.surface = unpackPicture(job.unpack);
    m.opaque = job.unpack.opaque;
    m.unpacked = true;
    if (!m.surface) m.error = "its packed pixels do not unpack";
    return m;
  }
  if (job.disk) m.surface = job.disk->load(job.key, job.w, job.h);
  // Read before rasterising, which fills the same pointer.
  m.fromDisk = m.surface != nullptr;
  if (!m.surface) {
    m.surface = rasteriseSvg(job.svg, job.w, job.h, m.error);
    if (m.surface && job.disk) job.disk->store(job.key, m.surface);
  }
  if (m.surface) m.opaque = surfaceOpaque(m.surface);
  if (m.surface && job.pack) {
    m.isPacked = packPicture(m.surface, m.opaque, m.packed);
    if (!m.isPacked) m.error = "it cannot be packed";
    SDL_FreeSurface(m.surface);
    m.surface = nullptr;
  } else if (m.surface && job.packedToo && !packPicture(m.surface, m.opaque, m.packed)) {
    m.packed = PackedPicture{};  // the surface alone, then
  }
  return m;
}

void ArtWorker::replace(std::vector<ArtJob> jobs) {
  if (mode_ == Mode::Inline) {
    for (const auto& j : jobs) made_.push_back(make(j));
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
  }
  wake_.notify_one();
}

std::vector<ArtMade> ArtWorker::take() {
  std::vector<ArtMade> out;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    out = std::exchange(made_, {});
  }
  wake_.notify_one();  // room for the next picture
  return out;
}

bool ArtWorker::idle() {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.empty() && !busy_ && made_.empty();
}

void ArtWorker::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return !made_.empty() || (jobs_.empty() && !busy_); });
}

void ArtWorker::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // One made picture at a time waits for the drawing thread; the next is begun once it is taken.
    wake_.wait(lock, [this] { return stopping_ || (!jobs_.empty() && made_.empty()); });
    if (stopping_) return;
    ArtJob job = std::move(jobs_.front());
    jobs_.pop_front();
    // The job is now in neither list, so this flag alone keeps idle and wait from reporting an end
    // too early.
    busy_ = true;
    lock.unlock();
    ArtMade m = make(job);
    lock.lock();
    made_.push_back(std::move(m));
    busy_ = false;
    lock.unlock();
    idle_.notify_all();
    // Called unlocked, so the callback may itself call take or idle without deadlock.
    if (onMade_) onMade_();
    lock.lock();
  }
}

}  // namespace tw
