/*
 * Checks a seeded random number generator against worked values, so that a change to its sequence
 * is noticed.
 */
#include "framework/random/random_service.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace Game::Core::Service::Random {
namespace {

TEST(RandomServiceTest, GivesTheMinimumUntilItIsSeeded) {
  RandomService random;
  EXPECT_EQ(random.GetValue(3, 9), 3);
  EXPECT_THROW(random.GetValue(4, 3), std::invalid_argument);
}

TEST(RandomServiceTest, FollowsItsFormulaWithoutOverflowing) {
  RandomService random;
  for (const int seed : {1, -1, INT_MIN}) {
    random.SetSeed(seed);
    // 30258 mod 1000 = 258, plus the minimum of 1.
    EXPECT_EQ(random.GetValue(1, 1000), 259);                            // 246 x 123 = 30258
    EXPECT_EQ(random.GetValue(0, INT_MAX), 3'721'734);                   // x 123
    // 457,773,282 - 3 x 123,456,789 = 87,402,915. The next product exceeds 32 bits before it is
    // reduced.
    EXPECT_EQ(random.GetValue(INT_MIN, INT_MAX), INT_MIN + 87'402'915);  // x 123, reduced
    EXPECT_EQ(random.GetValue(0, INT_MAX), 9'817'902);
  }
}

}  // namespace
}  // namespace Game::Core::Service::Random
