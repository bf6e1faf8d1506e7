// The game's one shuffle. It draws by a simple rounding rule that favours the middle of the pool,
// so the orders it gives are not equally likely; the swap puzzles and the random-face props have
// always dealt this way, and their odds are part of how the game plays.
#pragma once

#include <functional>
#include <vector>

namespace tw {

class RandomSource;

class randomNumber {
 public:
  // lo ... hi, each once, in shuffled order; empty when hi < lo. uniform gives numbers in [0, 1).
  static std::vector<int> generateRandom(int lo, int hi, const std::function<double()>& uniform);
  static std::vector<int> generateRandom(int lo, int hi, RandomSource& source);
};

}  // namespace tw
