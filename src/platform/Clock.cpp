/*
 * Keeps timers in a queue sorted by due time, then creation number, with a second map from handle
 * to queue key so that cancelling needs no search. Both maps must change together. Time moves only
 * in advance, which takes the earliest task out, sets the clock to its due time and runs it.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <limits>

namespace tw {
namespace {

// Due times saturate instead of wrapping: a delay of "forever" must not come due in the past.
std::int64_t later(std::int64_t now, std::int64_t ms) {
  ms = std::max<std::int64_t>(ms, 0);
  // Tested by subtraction, since now + ms could itself overflow.
  return ms > std::numeric_limits<std::int64_t>::max() - now ? std::numeric_limits<std::int64_t>::max() : now + ms;
}

}  // namespace

TimerId Clock::schedule(std::int64_t due, Task task) {
  Key key{due, seq_++};
  TimerId id = task.id;
  where_[id] = key;
  queue_.emplace(key, std::move(task));
  return id;
}

TimerId Clock::delay(std::int64_t ms, std::function<void()> fn, std::weak_ptr<Lifetime> owner) {
  // Noted now, because later an expired owner looks the same as none given.
  bool owned = !owner.expired();
  return schedule(later(now_, ms), Task{nextId_++, 0, std::move(fn), std::move(owner), owned});
}

TimerId Clock::every(std::int64_t ms, std::function<void()> fn, std::weak_ptr<Lifetime> owner) {
  bool owned = !owner.expired();
  // At least 1: a period of 0 marks a one-shot.
  std::int64_t period = std::max<std::int64_t>(ms, 1);
  return schedule(later(now_, period), Task{nextId_++, period, std::move(fn), std::move(owner), owned});
}

void Clock::cancel(TimerId id) {
  auto it = where_.find(id);
  if (it == where_.end()) return;
  queue_.erase(it->second);
  where_.erase(it);
}

bool Clock::running(TimerId id) const { return where_.count(id) != 0; }

bool Clock::ownerGone(const Task& t) const {
  if (!t.owned) return false;
  auto life = t.owner.lock();
  return !life || !life->alive;
}

std::optional<std::int64_t> Clock::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

std::optional<std::int64_t> Clock::nextDueExcept(TimerId skip) const {
  for (const auto& [key, task] : queue_)
    if (task.id != skip) return key.first;
  return std::nullopt;
}

void Clock::advance(std::int64_t ms, const std::function<void()>& afterEach) {
  const std::int64_t target = later(now_, ms);
  // The front is read afresh each pass, so a task scheduled by a handler still runs in this call
  // if due by target.
  while (!queue_.empty() && queue_.begin()->first.first <= target) {
    auto node = queue_.extract(queue_.begin());
    Task task = std::move(node.mapped());
    now_ = std::max(now_, node.key().first);
    where_.erase(task.id);
    if (ownerGone(task)) continue;
    std::function<void()> fn = task.fn;
    if (task.period > 0) {
      // Rescheduled before it runs, so the handler may cancel its own timer.
      std::int64_t due = later(node.key().first, task.period);
      schedule(due, std::move(task));
    }
    fn();
    if (afterEach) afterEach();
  }
  now_ = target;
}

}  // namespace tw
