#include "puzzles/randomNumber.h"

#include <cmath>
#include <cstddef>

#include "platform/RandomSource.h"

namespace tw {

std::vector<int> randomNumber::generateRandom(int lo, int hi, const std::function<double()>& uniform) {
  std::vector<int> result;
  if (hi < lo) return result;
  std::vector<int> pool;
  for (int v = lo; v <= hi; ++v) pool.push_back(v);
  while (!pool.empty()) {
    // r * (s - 1) rounded halves upward: the two ends of the pool get half the chance of the rest.
    const double spread = uniform() * static_cast<double>(pool.size() - 1);
    auto i = static_cast<std::size_t>(std::floor(spread + 0.5));
    if (i >= pool.size()) i = pool.size() - 1;
    result.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return result;
}

std::vector<int> randomNumber::generateRandom(int lo, int hi, RandomSource& source) {
  return generateRandom(lo, hi, [&source] { return source.next(); });
}

}  // namespace tw
