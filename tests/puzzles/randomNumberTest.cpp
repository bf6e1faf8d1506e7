// The shuffle's rule and its uneven odds, which the swap puzzles' deals depend on.
#include "puzzles/randomNumber.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/RandomSource.h"

namespace tw {
namespace {

// Feeds the given numbers in turn, as the uniform source.
std::function<double()> scripted(std::vector<double> values) {
  auto next = std::make_shared<std::size_t>(0);
  return [values, next] { return values[(*next)++ % values.size()]; };
}

TEST(randomNumberTest, BoundsAndTheRoundingRule) {
  RandomSource r(3);
  EXPECT_EQ(randomNumber::generateRandom(5, 5, r), std::vector<int>{5});
  EXPECT_TRUE(randomNumber::generateRandom(3, 1, r).empty());
  // Pool 1 2 3: r * 2 rounded halves upward, so 0.25 picks index 1 and just below it index 0;
  // the last entry is taken whatever r is.
  EXPECT_EQ(randomNumber::generateRandom(1, 3, scripted({0.25, 0.0, 0.9})), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(randomNumber::generateRandom(1, 3, scripted({0.2499, 0.5, 0.1})), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(randomNumber::generateRandom(1, 3, scripted({0.9999, 0.2, 0.0})), (std::vector<int>{3, 1, 2}));
}

TEST(randomNumberTest, ThreeTileOrdersComeWithTheirUnevenOdds) {
  RandomSource r(20240605);
  const int n = 200000;
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < n; ++i) ++seen[randomNumber::generateRandom(1, 3, r)];
  const std::map<std::vector<int>, double> odds{{{2, 1, 3}, 0.25}, {{2, 3, 1}, 0.25}, {{1, 2, 3}, 0.125},
                                                {{1, 3, 2}, 0.125}, {{3, 1, 2}, 0.125}, {{3, 2, 1}, 0.125}};
  ASSERT_EQ(seen.size(), odds.size());
  for (const auto& [order, p] : odds) EXPECT_NEAR(double(seen[order]) / n, p, 0.01) << order[0] << order[1] << order[2];
  const double favoured = seen[{2, 1, 3}], plain = seen[{1, 2, 3}];
  EXPECT_NEAR(favoured / plain, 2.0, 0.1);
}

TEST(randomNumberTest, NineTileDealsRarelyStartWithAnEnd) {
  RandomSource r(77);
  const int n = 200000;
  std::map<int, int> first;
  for (int i = 0; i < n; ++i) {
    auto deal = randomNumber::generateRandom(1, 9, r);
    ASSERT_EQ(deal.size(), 9u);
    ++first[deal[0]];
  }
  for (int v = 1; v <= 9; ++v) EXPECT_NEAR(double(first[v]) / n, (v == 1 || v == 9) ? 1.0 / 16 : 1.0 / 8, 0.01) << v;
}

}  // namespace
}  // namespace tw
