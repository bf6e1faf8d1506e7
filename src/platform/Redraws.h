// When a loop must draw: at first, and after each change the runtime counted since it last drew.
// The desktop window and the web canvas share it; a still scene makes neither draw.
#pragma once

#include <cstdint>

#include "platform/Runtime.h"

namespace tw {

class Redraws {
 public:
  explicit Redraws(const Runtime& rt) : rt_(rt) {}

  bool due() const { return !drawn_ || rt_.drawChanges() != drawnAt_; }
  // Call after drawing the stage as it stands now.
  void drawn() {
    drawn_ = true;
    drawnAt_ = rt_.drawChanges();
  }

 private:
  const Runtime& rt_;
  bool drawn_ = false;
  std::uint64_t drawnAt_ = 0;
};

}  // namespace tw
