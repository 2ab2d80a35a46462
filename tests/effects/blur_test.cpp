/*
 * Compares the convolutions and box blurs with slow references that compute in whole numbers or
 * exact fractions, pixel by pixel. The references follow the definitions directly and round once
 * per sum, so a difference of a single level counts as a mismatch. Infinite weights, sums that
 * overflow and windows too long to loop over are checked against results worked out by hand or
 * against flat pictures instead. The Gaussian blur comes last, as three box blurs whose widths
 * boxesForGaussian chooses.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <tuple>

#include "effects/effects.h"
#include "effects/exact.h"
#include "effects/pictures.h"

namespace Imaging {
namespace {

using Testing::Channel;
using Testing::EachChannel;
using Testing::Exact;
using Testing::Painted;
using Testing::Pictures;
using Testing::Shows;

/// The weighted sums divided by `divisor`, truncated, in whole numbers: each weight is a whole
/// number of 2^-30ths.
BitmapW SlowConvolve(const BitmapW& image, const Effects::Kernel& weights, int divisor) {
  // Scaled by 2^30, a weight has to be a whole number for the sum to be free of rounding. The
  // check in the loop fails for a kernel whose weights need finer steps.
  constexpr int FRACTION_BITS = 30;
  const int kw = static_cast<int>(weights.size()) / 2;
  const int kh = static_cast<int>(weights[0].size()) / 2;
  return Painted(image.Width(), image.Height(), [&](int x, int y) {
    return EachChannel([&](Channel channel) {
      Exact::Whole sum = 0;
      // Neighbours outside the image are left out while the divisor stays the same, so a blurred
      // border gets darker.
      for (int i = std::max(0, x - kw); i <= std::min(x + kw, image.Width() - 1); ++i) {
        for (int j = std::max(0, y - kh); j <= std::min(y + kh, image.Height() - 1); ++j) {
          // The first index runs along x and the second along y, so an inner list of a kernel is a
          // column of the image.
          const double weight = std::ldexp(weights[i - x + kw][j - y + kh], FRACTION_BITS);
          EXPECT_EQ(weight, std::trunc(weight));
          sum += static_cast<Exact::Whole>(weight) * image.GetPixel(i, j).*channel;
        }
      }
      // The divisor and the scale go into one fraction, so nothing is cut off before this single
      // step.
      return static_cast<double>(Exact(sum, Exact::Whole{divisor} << FRACTION_BITS).Floor());
    });
  });
}

/// Each pixel's window is the centred one, moved the least way to lie within the line. One longer
/// than the line starts with it for the first half of the line and ends with it for the second;
/// the middle pixel of an odd line keeps the centred one. Reading past an edge gives the edge.
BitmapW SlowBoxPass(const BitmapW& image, int window, bool horizontal) {
  return Painted(image.Width(), image.Height(), [&](int x, int y) {
    const int length = horizontal ? image.Width() : image.Height();
    const int at = horizontal ? x : y;
    const int centred = at - (window / 2);
    // With a length of 4 and a window of 5, pixels 0 and 1 start at 0, and pixels 2 and 3 at -1.
    // With a window of 3, pixel 0 would start at -1 and is moved to 0, so it reads pixels 0 to 2.
    const int start = window <= length      ? std::clamp(centred, 0, length - window)
                      : 2 * at < length - 1 ? 0
                      : 2 * at > length - 1 ? length - window
                                            : centred;
    return EachChannel([&](Channel channel) {
      std::int64_t sum = 0;
      for (int i = start; i < start + window; ++i) {
        sum += (horizontal ? image.GetPixel(i, y) : image.GetPixel(x, i)).*channel;
      }
      return static_cast<double>(Exact(sum, window).Floor());
    });
  });
}

BitmapW SlowBox(const BitmapW& image, int window) {
  // The horizontal pass goes first. The order can matter, because the means are cut to whole
  // numbers after each pass.
  return SlowBoxPass(SlowBoxPass(image, window, true), window, false);
}

TEST(ConvolutionTest, MatchesAPlainWeightedSum) {
  // These 25 weights add up to 273, the divisor used with them below.
  const Effects::Kernel soft = {
      {1, 4, 7, 4, 1}, {4, 16, 26, 16, 4}, {7, 26, 41, 26, 7}, {4, 16, 26, 16, 4}, {1, 4, 7, 4, 1}};
  // This 3 by 5 kernel has no symmetry, so swapped axes or a mirrored kernel would give another
  // picture.
  const Effects::Kernel lopsided = {{0.5, 0, 0, 0, -0.25}, {0, 0, 0, 1, 0}, {0, 0.125, 0, 0, 0}};
  // Weights just off a tenth or a third put many sums a hair above or below a whole number, and
  // huge ones that cancel leave the float sums nothing to go by.
  const float tenth = 0.1F;
  const float third = 1.0F / 3;
  // 0.1F is slightly above a tenth, and the next float down slightly below. Nine neighbours of
  // level 10 then sum to a hair above 9, which is cut to 9, or a hair below, which is cut to 8.
  const std::vector<Effects::Kernel> uneven = {
      {{1 - 0x1p-12F}},
      Effects::Kernel(3, std::vector<float>(3, tenth)),
      Effects::Kernel(3, std::vector<float>(3, std::nextafter(tenth, 0.0F))),
      {{third, std::nextafter(third, 0.0F), third}},
      {{0.7F, -0.3F, 0.6F}, {2.1F, -0.4F, std::nextafter(-0.4F, 0.0F)}, {0.1F, 0.2F, 0.3F}},
      {{1e10F, -1e10F, 0.5F}},
  };
  std::vector<BitmapW> pictures = Pictures();
  // Adds a flat picture with such levels: a tenth or a third of 30 and 90 is a whole number.
  pictures.push_back(Testing::Uniform(4, 3, {10, 30, 90, 255}));
  for (BitmapW& picture : pictures) {
    for (const Effects::Kernel& kernel : uneven) {
      const int kw = static_cast<int>(kernel.size()) / 2;
      const int kh = static_cast<int>(kernel[0].size()) / 2;
      EXPECT_TRUE(
          Shows(Effects::convolve(picture, kernel, kw, kh), SlowConvolve(picture, kernel, 1)));
    }
    EXPECT_TRUE(Shows(Effects::blur(picture, "simple"),
                      SlowConvolve(picture, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 9)));
    EXPECT_TRUE(Shows(Effects::blur(picture, "gaussian"), SlowConvolve(picture, soft, 273)));
    // The weights add up to 9 - 4 = 5, so dividing by 5 leaves a flat area unchanged.
    EXPECT_TRUE(Shows(Effects::sharpen(picture),
                      SlowConvolve(picture, {{0, -1, 0}, {-1, 9, -1}, {0, -1, 0}}, 5)));
    EXPECT_TRUE(
        Shows(Effects::convolve(picture, lopsided, 1, 2), SlowConvolve(picture, lopsided, 1)));
  }
}

TEST(ConvolutionTest, EveryUniformLevelSurvivesInsideTheImage) {
  for (int level = 0; level <= 255; ++level) {
    const Color color(level, level, level, level);
    BitmapW image = Testing::Uniform(5, 5, color);

    EXPECT_EQ(Effects::blur(image, "simple").GetPixel(2, 2), color);
    // The corner has four of its nine neighbours inside the image but is still divided by nine:
    // 255 gives 1020 / 9, cut to 113.
    EXPECT_EQ(Effects::blur(image, "simple").GetPixel(0, 0).r, level * 4 / 9);
    EXPECT_EQ(Effects::blur(image, "soft").GetPixel(2, 2), color);
    EXPECT_EQ(Effects::sharpen(image).GetPixel(2, 2), color);
  }
}

TEST(ConvolutionTest, UnboundedSumsClampAndNeighboursOutsideAreSkipped) {
  // Alpha, red and green 200, blue 0, which an infinite weight makes NaN.
  const Color fixture(200, 200, 200, 0);
  const Color kept = fixture;
  const Color high(255, 255, 255, 0);
  const Color none(0, 0, 0, 0);
  const BitmapW row = Testing::Uniform(4, 1, fixture);
  const BitmapW column = Testing::Uniform(1, 4, fixture);
  const BitmapW ones = Testing::Uniform(6, 1, {1, 1, 1, 1});
  const float inf = INFINITY;
  // Finite by itself, but twice this value exceeds the largest float, about 3.4e38.
  const float big = 2e38F;
  struct Case {
    const BitmapW& image;
    Effects::Kernel kernel;
    std::vector<Color> expected;  // along the row, or up the column
  };
  // With the weights inf, 1, 0 the first pixel has no left neighbour and keeps its 200. The others
  // reach infinity, which clamps to 255, while blue is 0 x inf, a NaN that becomes 0. With inf, 1,
  // -inf a middle pixel sums inf - inf, again NaN and so 0. In the last case the final pixel sees
  // 2e38 + 2e38 - 2e38 and clamps to 255.
  for (const auto& [image, kernel, expected] : std::vector<Case>{
           {row, {{inf}, {1}, {0}}, {kept, high, high, high}},
           {row, {{NAN}, {1}, {0}}, {kept, none, none, none}},
           {row, {{-inf}, {1}, {0}}, {kept, none, none, none}},
           {row, {{inf}, {1}, {-inf}}, {none, none, none, high}},
           {column, {{inf, 1, 0}}, {kept, high, high, high}},
           // Finite weights whose float sums overflow: 2e38 + 2e38 - 2e38 - 2e38 + 7 is 7.
           {ones,
            {{big}, {big}, {-big}, {-big}, {7}},
            {{0, 0, 0, 0},
             {0, 0, 0, 0},
             {7, 7, 7, 7},
             {7, 7, 7, 7},
             {0, 0, 0, 0},
             {255, 255, 255, 255}}},
       }) {
    const int kw = static_cast<int>(kernel.size()) / 2;
    const int kh = static_cast<int>(kernel[0].size()) / 2;
    EXPECT_TRUE(Shows(Effects::convolve(image, kernel, kw, kh), [&](int x, int y) {
      // One of x and y is 0 in a picture one pixel wide or high, so their sum is the position
      // along the line.
      return expected[x + y];
    })) << kernel[0][0];
  }
}

TEST(ConvolutionTest, RefusesAKernelOfAnotherSize) {
  const BitmapW image = Testing::Speckled(4, 4);

  // A half width of 1 calls for three columns, and this kernel has one. The next kernel has three,
  // but their lengths differ.
  EXPECT_THROW(std::ignore = Effects::convolve(image, {{1}}, 1, 0), std::invalid_argument);
  EXPECT_THROW(std::ignore = Effects::convolve(image, {{1}, {1, 1, 1}, {1}}, 1, 0),
               std::invalid_argument);
}

TEST(BlurTest, TheBoxMatchesAPlainMeanEvenWhenWiderThanTheImage) {
  for (const BitmapW& picture : Pictures()) {
    // The second number is the window that the radius stands for: an odd radius is the window's
    // full width, an even one grows by 1, and zero or less gives 1, which changes nothing.
    for (const auto& [radius, window] :
         {std::pair(-4, 1), {0, 1}, {1, 1}, {2, 3}, {9, 9}, {20, 21}, {41, 41}}) {
      EXPECT_TRUE(Shows(Blur::Box(picture, radius), SlowBox(picture, window))) << radius;
    }
  }
  // A flat picture is its own blur at any window, so no slow reference has to loop over these
  // lengths. At INT_MAX a sum of 255s goes far beyond 32 bits.
  for (const auto& [picture, radius] :
       {std::pair(Testing::Uniform(3, 2, {250, 250, 250, 250}), 50001),
        {Testing::Uniform(20001, 1, {250, 250, 250, 250}), 20001},
        {Testing::Uniform(3, 2, {255, 255, 255}), INT_MAX}}) {
    EXPECT_TRUE(Shows(Blur::Box(picture, radius), picture)) << radius;
  }
}

TEST(BlurTest, InALineShorterThanTheWindowEachHalfTakesTheFullWindowOnItsSide) {
  const auto row = [](const std::vector<int>& reds) {
    return Painted(static_cast<int>(reds.size()), 1,
                   [&reds](int x, int) { return Color(reds[x], 0, 0); });
  };
  // (0 + 40 + 80 + 200 + 200) / 5 and (0 + 0 + 40 + 80 + 200) / 5. The middle pixel of an odd
  // line reads both edges again: (10 + 10 + 100 + 250 + 250) / 5 and (0 x 3 + 30 + 255 x 3) / 7.
  for (const auto& [reds, radius, blurred] :
       std::vector<std::tuple<std::vector<int>, int, std::vector<int>>>{
           {{0, 40, 80, 200}, 5, {104, 104, 64, 64}},
           {{10, 100, 250}, 5, {172, 124, 76}},
           {{0, 30, 255}, 7, {186, 113, 40}},
       }) {
    // In the last row the first pixel is (0 + 30 + 255 x 5) / 7 = 1305 / 7, cut to 186. The
    // reversed row must give the reversed result, so neither end may be favoured.
    EXPECT_TRUE(Shows(Blur::Box(row(reds), radius), row(blurred)));
    EXPECT_TRUE(Shows(Blur::Box(row({reds.rbegin(), reds.rend()}), radius),
                      row({blurred.rbegin(), blurred.rend()})));
  }

  // A mirrored image blurs into the mirror of the blur, whichever way it is mirrored.
  for (const BitmapW& picture : Pictures()) {
    const int width = picture.Width();
    const int height = picture.Height();
    const auto across = [&](const BitmapW& image) {
      return Painted(width, height, [&](int x, int y) { return image.GetPixel(width - 1 - x, y); });
    };
    const auto upsideDown = [&](const BitmapW& image) {
      return Painted(width, height,
                     [&](int x, int y) { return image.GetPixel(x, height - 1 - y); });
    };
    for (const int radius : {3, 9, 41, 101}) {
      EXPECT_TRUE(Shows(Blur::Box(across(picture), radius), across(Blur::Box(picture, radius))));
      EXPECT_TRUE(
          Shows(Blur::Box(upsideDown(picture), radius), upsideDown(Blur::Box(picture, radius))));
    }
  }
}

/// The widths by the formula in exact fractions, for a sigma that is a whole number of 64ths.
std::vector<int> SlowBoxesForGaussian(int sixtyFourths, int n) {
  const Exact square(Exact::Whole{sixtyFourths} * sixtyFourths, Exact::Whole{64} * 64);
  const Exact ideal = (Exact(12) * square / Exact(n)) + Exact(1);
  // Counting up finds the largest whole root without floating point. Since ideal is at least 1,
  // root and narrow are too, and the divisor of count can't be 0.
  int root = 0;
  while (Exact((root + 1) * (root + 1)) <= ideal) ++root;
  const int narrow = root % 2 == 0 ? root - 1 : root;
  // count is how many of the n boxes get the narrow width. For a sigma of 2 and n = 3, ideal is
  // 17, root 4 and narrow 3, so count is (48 - 27 - 36 - 9) / -16 = 1.5.
  const Exact count =
      (Exact(12) * square - Exact(n * narrow * narrow) - Exact(4 * n * narrow) - Exact(3 * n)) /
      Exact((-4 * narrow) - 4);
  std::int64_t rounded = count.Floor();
  const Exact rest = count - Exact(static_cast<int>(rounded));
  // Rounds to the nearest whole number and a half to the even one: 1.5 becomes 2, which gives the
  // widths 3, 3, 5.
  if (rest > Exact(1, 2) || (rest == Exact(1, 2) && rounded % 2 != 0)) ++rounded;

  std::vector<int> widths(n);
  // The wide boxes are 2 wider, so all widths stay odd and the windows keep a centre pixel.
  for (int i = 0; i < n; ++i) widths[i] = i < rounded ? narrow : narrow + 2;
  return widths;
}

TEST(BlurTest, TheGaussiansBoxesAreDecidedExactly) {
  // Sigmas near a whole square root, which a double's rounding tips, and their neighbours; huge,
  // negative and tiny ones.
  constexpr double NEAR_ROOT_12 = 3.4641016151377544;
  // The widths stop growing at this sigma: 1e9 and infinity give the same ones.
  const double MAX = 1 << 29;
  // For one box and a sigma of exactly the root of 12, count would be 0.5. The double just below
  // that gives a little more, so one narrow box of 11; the next double gives a little less, so
  // none and a width of 13. The slightest rounding error on the way would swap them.
  for (const auto& [sigma, n, widths] : std::vector<std::tuple<double, int, std::vector<int>>>{
           {1, 3, {1, 1, 3}},
           {2, 3, {3, 3, 5}},
           {-2, 3, {3, 3, 5}},
           {NEAR_ROOT_12, 1, {11}},
           {std::nextafter(NEAR_ROOT_12, 4.0), 1, {13}},
           {NEAR_ROOT_12, 2, {7, 9}},
           {std::nextafter(NEAR_ROOT_12, 4.0), 2, {9, 9}},
           {48.49742261192856, 1, {167}},
           {std::nextafter(48.49742261192856, 49.0), 1, {169}},
           {MAX, 3, {1073741823, 1073741823, 1073741825}},
           {1e9, 3, {1073741823, 1073741823, 1073741825}},
           {-INFINITY, 3, {1073741823, 1073741823, 1073741825}},
           {1e9, 1, {1859775393}},
           {-0.0, 3, {1, 1, 1}},
           {5e-324, 2, {1, 1}},
           {0.57735026918962573, 3, {1, 1, 1}},
           {0.57735026918962584, 3, {1, 1, 3}},
           {1, 0, {}},
       }) {
    EXPECT_EQ(Blur::boxesForGaussian(sigma, n), widths) << sigma << " " << n;
  }
  // Infinity can be held at the limit, but NaN compares with nothing, so it is refused.
  EXPECT_THROW(std::ignore = Blur::boxesForGaussian(NAN, 3), std::invalid_argument);

  // A 64th is a power of two, so the division below is exact and both sides see the same sigma,
  // from 0 to just under 64.
  for (int sixtyFourths = 0; sixtyFourths < 64 * 64; ++sixtyFourths) {
    for (int n = 1; n <= 6; ++n) {
      ASSERT_EQ(Blur::boxesForGaussian(sixtyFourths / 64.0, n),
                SlowBoxesForGaussian(sixtyFourths, n))
          << sixtyFourths << " / 64, " << n;
    }
  }
}

TEST(BlurTest, TheGaussianIsThreeBoxesOfItsSigmasSize) {
  const BitmapW picture = Testing::Speckled(12, 9);
  // 3, 3 and 5 are the widths for a sigma of 2, applied in this order because each blur cuts its
  // means.
  const BitmapW boxes = SlowBox(SlowBox(SlowBox(picture, 3), 3), 5);
  EXPECT_TRUE(Shows(Blur::Gaussain(picture, 2), boxes));
  EXPECT_TRUE(Shows(Blur::Gaussain(picture, -2), boxes));
  // INT_MIN has no positive counterpart in int, so its sign can't be dropped by negating it there.
  // Both ends lie beyond the limit for sigma and give the same blur.
  EXPECT_TRUE(Shows(Blur::Gaussain(picture, INT_MIN), Blur::Gaussain(picture, INT_MAX)));
}

}  // namespace
}  // namespace Imaging
