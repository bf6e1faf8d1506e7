// Uniform random numbers in [0, 1) from a seed, so a run with the same seed plays out the same way.
#pragma once

#include <cstdint>
#include <random>

namespace tw {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
  // 53 random bits scaled into [0, 1): never 1.0, and the same numbers with every standard library,
  // unlike std::uniform_real_distribution, whose results each library computes its own way.
  double next();
  // A seed for a run that was given none.
  static std::uint64_t seedFromClock();

 private:
  std::mt19937_64 engine_;
};

}  // namespace tw
