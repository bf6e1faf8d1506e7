// The game's one source of chance: mt19937_64 cut down to the 53 bits a double holds exactly.
#include "platform/RandomSource.h"

#include <chrono>

namespace tw {

double RandomSource::next() {
  constexpr double kUnit = 1.0 / 9007199254740992.0;  // 2^-53
  return static_cast<double>(engine_() >> 11) * kUnit;
}

std::uint64_t RandomSource::seedFromClock() {
  // Wall time differs between launches; the steady clock adds bits that a coarse wall clock lacks.
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(steady) << 32 |
                                             static_cast<std::uint64_t>(steady) >> 32);
}

}  // namespace tw
