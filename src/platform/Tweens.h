// Value tweens: a property of a clip glides to a target over seconds, then an on-complete runs;
// and an endless pulse. Tweens run on the runtime's clock, so tests step through them exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Clock.h"

namespace tw {

class Clip;

enum class Prop { X, Y, Alpha, Scale, Rotation };
enum class Ease { Linear, Out };

class Tweens {
 public:
  explicit Tweens(Clock& clock) : clock_(clock) {}

  // A new tween of the same property of the same clip replaces the running one.
  void to(Clip& clip, Prop prop, double target, double seconds, std::function<void()> onComplete = {}, Ease ease = Ease::Linear);
  // Forever: to `peak` over `seconds`, back over `seconds`, rest `restSeconds`, again.
  void pulse(Clip& clip, Prop prop, double peak, double seconds, double restSeconds);
  // Ends the clip's pulse of prop: the value goes back to where the pulse started, at once, and
  // nothing of it runs again (a pulse on something no one can see would keep the loop awake).
  void stopPulse(Clip& clip, Prop prop);
  // Puts every running tween at its value for the clock's current time.
  void update();
  bool running(const Clip& clip, Prop prop) const;
  bool any() const { return !active_.empty(); }

  static double get(const Clip& clip, Prop prop);
  static void set(Clip& clip, Prop prop, double v);

 private:
  struct Active {
    std::weak_ptr<Clip> clip;
    Prop prop;
    double from, to;
    std::int64_t start, duration;
    Ease ease;
    TimerId done;
  };
  struct Pulse {
    std::weak_ptr<Clip> clip;
    Prop prop;
    double base;
    std::shared_ptr<bool> on;  // every step of the pulse holds it and runs only while it is true
  };
  void finish(TimerId id);
  void pulseStep(std::weak_ptr<Clip> clip, Prop prop, double base, double peak, double seconds, double rest,
                 std::shared_ptr<bool> on);

  Clock& clock_;
  std::vector<Active> active_;
  std::vector<Pulse> pulses_;
};

}  // namespace tw
