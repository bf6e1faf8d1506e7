/*
 * Moves clip properties over time, driven from two sides. to() records the start value in active_
 * and books a completion on the clock; update() sets values between start and target for the
 * current time, while finish() sets the exact target and drops the entry. At most one entry exists
 * per clip and property, since to() removes the old one first. A pulse is a chain of such tweens,
 * each started by the one before, with its resting value kept in pulses_.
 */
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/Clip.h"

namespace tw {

double Tweens::get(const Clip& c, Prop p) {
  switch (p) {
    case Prop::X: return c.x;
    case Prop::Y: return c.y;
    case Prop::Alpha: return c.alpha;
    case Prop::Scale: return c.scaleX;
    case Prop::Rotation: return c.rotation;
  }
  return 0;
}

void Tweens::set(Clip& c, Prop p, double v) {
  switch (p) {
    case Prop::X: c.x = v; break;
    case Prop::Y: c.y = v; break;
    case Prop::Alpha: c.alpha = v; break;
    // Writing sets both axes; reading takes scaleX alone.
    case Prop::Scale: c.scaleX = c.scaleY = v; break;
    case Prop::Rotation: c.rotation = v; break;
  }
}

void Tweens::to(Clip& clip, Prop prop, double target, double seconds, std::function<void()> onComplete, Ease ease) {
  for (auto it = active_.begin(); it != active_.end(); ++it) {
    if (it->clip.lock().get() == &clip && it->prop == prop) {
      // Without the cancel, the replaced tween's onComplete would still run.
      clock_.cancel(it->done);
      active_.erase(it);
      break;
    }
  }
  // Negative seconds count as 0, and 0.25 becomes 250 ms.
  auto ms = static_cast<std::int64_t>(std::llround(std::max(seconds, 0.0) * 1000.0));
  std::weak_ptr<Clip> weak = clip.shared_from_this();
  // The completion is an event of its own on the clock, owned by the clip: a destroyed clip's
  // tween never completes.
  auto id = std::make_shared<TimerId>(0);
  *id = clock_.delay(
      ms,
      [this, id, onComplete = std::move(onComplete)] {
        // The entry goes and the target is set before onComplete, so a follow-up tween of the same
        // property starts from the exact target.
        finish(*id);
        if (onComplete) onComplete();
      },
      clip.lifetime());
  active_.push_back(Active{weak, prop, get(clip, prop), target, clock_.now(), ms, ease, *id});
}

void Tweens::finish(TimerId id) {
  for (auto it = active_.begin(); it != active_.end(); ++it) {
    if (it->done != id) continue;
    if (auto c = it->clip.lock()) set(*c, it->prop, it->to);
    active_.erase(it);
    return;
  }
}

void Tweens::update() {
  for (auto it = active_.begin(); it != active_.end();) {
    auto c = it->clip.lock();
    if (!c || !c->alive()) {
      it = active_.erase(it);
      continue;
    }
    // A zero duration jumps to the end instead of dividing by zero.
    double t = it->duration <= 0 ? 1.0 : std::clamp(double(clock_.now() - it->start) / double(it->duration), 0.0, 1.0);
    // Fast first, then slowing: halfway through, t = 0.5 becomes 0.75.
    if (it->ease == Ease::Out) t = 1 - (1 - t) * (1 - t);
    set(*c, it->prop, it->from + (it->to - it->from) * t);
    ++it;
  }
}

bool Tweens::running(const Clip& clip, Prop prop) const {
  for (const auto& a : active_)
    if (a.clip.lock().get() == &clip && a.prop == prop) return true;
  return false;
}

void Tweens::pulse(Clip& clip, Prop prop, double peak, double seconds, double restSeconds) {
  // Restores the old resting value first, so a pulse restarted midway doesn't take a half-way
  // value as its base.
  stopPulse(clip, prop);
  auto on = std::make_shared<bool>(true);
  pulses_.push_back(Pulse{clip.shared_from_this(), prop, get(clip, prop), on});
  pulseStep(clip.shared_from_this(), prop, get(clip, prop), peak, seconds, restSeconds, on);
}

void Tweens::stopPulse(Clip& clip, Prop prop) {
  for (auto it = pulses_.begin(); it != pulses_.end();) {
    auto c = it->clip.lock();
    const bool mine = c.get() == &clip && it->prop == prop;
    // Pulses of clips that no longer exist are swept out on the same pass.
    if (!c || mine) {
      *it->on = false;
      if (mine) {
        for (auto t = active_.begin(); t != active_.end(); ++t) {
          if (t->clip.lock().get() == &clip && t->prop == prop) {
            clock_.cancel(t->done);
            active_.erase(t);
            break;
          }
        }
        set(clip, prop, it->base);
      }
      it = pulses_.erase(it);
    } else {
      ++it;
    }
  }
}

void Tweens::pulseStep(std::weak_ptr<Clip> weak, Prop prop, double base, double peak, double seconds, double rest,
                       std::shared_ptr<bool> on) {
  auto c = weak.lock();
  if (!c || !c->alive() || !*on) return;
  to(*c, prop, peak, seconds, [this, weak, prop, base, peak, seconds, rest, on] {
    auto c2 = weak.lock();
    if (!c2 || !c2->alive() || !*on) return;
    to(*c2, prop, base, seconds, [this, weak, prop, base, peak, seconds, rest, on] {
      auto c3 = weak.lock();
      if (!c3 || !c3->alive() || !*on) return;
      c3->delay(static_cast<std::int64_t>(std::llround(rest * 1000)),
                [this, weak, prop, base, peak, seconds, rest, on] { pulseStep(weak, prop, base, peak, seconds, rest, on); });
    });
  });
}

}  // namespace tw
