// The one virtual clock of the runtime: whole milliseconds, one-shot delays and repeating timers.
// A backend advances it to wall time; tests advance it by hand, so every test is deterministic.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/Signal.h"

namespace tw {

using TimerId = std::int32_t;

class Clock {
 public:
  std::int64_t now() const { return now_; }

  // Runs fn once, ms from now. A 0 ms delay runs after the event being handled, never inside it.
  // An owned delay is dropped when its owner's lifetime ends.
  TimerId delay(std::int64_t ms, std::function<void()> fn, std::weak_ptr<Lifetime> owner = {});
  // Runs fn every ms until cancelled; the handle is never 0.
  TimerId every(std::int64_t ms, std::function<void()> fn, std::weak_ptr<Lifetime> owner = {});
  // Cancelling a finished, cancelled or unknown handle does nothing.
  void cancel(TimerId id);
  bool running(TimerId id) const;

  // Runs every event due up to now + ms, in order of due time, then of creation.
  // afterEach runs after every event (the runtime releases removed clips there).
  void advance(std::int64_t ms, const std::function<void()>& afterEach = {});
  std::optional<std::int64_t> nextDue() const;
  // The due time of the first event other than `skip` (a task known to do nothing when it runs).
  std::optional<std::int64_t> nextDueExcept(TimerId skip) const;

 private:
  struct Task {
    TimerId id;
    std::int64_t period;  // 0 for a one-shot delay
    std::function<void()> fn;
    std::weak_ptr<Lifetime> owner;
    bool owned;
  };
  using Key = std::pair<std::int64_t, std::uint64_t>;  // due time, creation order
  TimerId schedule(std::int64_t due, Task task);
  bool ownerGone(const Task& t) const;

  std::int64_t now_ = 0;
  std::uint64_t seq_ = 0;
  TimerId nextId_ = 1;
  std::map<Key, Task> queue_;
  std::map<TimerId, Key> where_;
};

}  // namespace tw
