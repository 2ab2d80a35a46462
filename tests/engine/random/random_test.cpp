/*
 * Holds the generator to a known sequence, so that a seed gives the same numbers on each platform,
 * and checks the edges of its ranges.
 */
#include "engine/random/random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>
#include <stdexcept>

namespace Engine {
namespace {

TEST(RandomNumbersTest, FromASeedNeverChange) {
  // SplitMix64 from 0 begins 16294208416658607535, 7960286522194355700, 487617019471545679.
  RandomGenerator random(0);
  // A draw is the lower bound plus the raw number modulo the width: 535, then -1000 + 700, then 1
  // + 79.
  EXPECT_EQ(random.Range(0, 1000), 535);
  EXPECT_EQ(random.Range(-1000, 0), -300);
  EXPECT_EQ(random.Range(1, 101), 80);
}

TEST(RandomNumbersTest, FillTheirHalfOpenRange) {
  RandomGenerator random(-7);
  std::set<int> drawn;
  std::set<bool> signs;
  for (int i = 0; i < 200; ++i) {
    drawn.insert(random.Range(-1, 2));
    // This width does not fit an int, so computing it as one would overflow.
    signs.insert(random.Range(INT_MIN, INT_MAX) < 0);
    EXPECT_THAT(random.Fraction(), testing::AllOf(testing::Ge(0), testing::Lt(1)));
  }

  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(signs.size(), 2U);
  // An empty range gives its bound, while a reversed one throws.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_THROW(random.Range(5, 4), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
