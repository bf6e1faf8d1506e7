// Random numbers: the same seed gives the same run on every build, and every draw lies in [0, 1).
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw {
namespace {

std::vector<double> draws(std::uint64_t seed, int n) {
  RandomSource r(seed);
  std::vector<double> out;
  for (int i = 0; i < n; ++i) out.push_back(r.next());
  return out;
}

TEST(RandomSourceTest, SameSeedSameRunOnEveryStandardLibrary) {
  EXPECT_EQ(draws(42, 1000), draws(42, 1000));
  EXPECT_NE(draws(42, 1000), draws(43, 1000));
  // mt19937_64's first output for seed 5489 is fixed by the C++ standard; pinning the mapping of it
  // keeps a seeded script's shuffles the same on the desktop and the web build.
  EXPECT_EQ(draws(5489, 1)[0], static_cast<double>(14514284786278117030ull >> 11) / 9007199254740992.0);
}

TEST(RandomSourceTest, HundredThousandDrawsStayInRangeOnTheFiftyThreeBitGrid) {
  const std::vector<double> all = draws(20240601, 100000);
  double sum = 0;
  int low = 0;
  for (const double x : all) {
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    const double scaled = x * 9007199254740992.0;  // exact: x is a multiple of 2^-53
    ASSERT_EQ(scaled, std::floor(scaled));
    sum += x;
    if (x < 0.5) ++low;
  }
  EXPECT_NEAR(sum / all.size(), 0.5, 0.01);
  EXPECT_NEAR(low, 50000, 1000);
}

}  // namespace
}  // namespace tw
