/*
 * Runs image filters on small pictures and compares the pixels with formulas restated here in a
 * slower form. Typically a test clones a picture, filters the clone in place and works out the
 * expected colours from the untouched original. Broad checks compute in doubles, while checks of
 * exact levels mostly use Exact, because a tiny rounding error can shift a truncated level by one.
 * The tests repeat for each entry of EVERY_PATH, so an expectation has to hold on all of them.
 */
#include "effects/effects.h"

#include <cmath>
#include <set>

#include "effects/exact.h"
#include "effects/paths.h"
#include "effects/pictures.h"

namespace Imaging {
namespace {

using Testing::Channel;
using Testing::EachChannel;
using Testing::Exact;
using Testing::Pictures;
using Testing::Shows;
using Testing::Uniform;

class EffectsTest : public Testing::OnEachPath {};
INSTANTIATE_TEST_SUITE_P(Paths, EffectsTest, Testing::EVERY_PATH, Testing::PathName);

/// `formula` applied to red, green and blue, with alpha kept.
Color EachColor(Color old, const std::function<double(double c, Channel)>& formula) {
  // Channel is a pointer to a member of Color, so comparing it with &Color::a singles out alpha,
  // and old.*c reads the channel being computed.
  return EachChannel([&](Channel c) { return c == &Color::a ? old.a : formula(old.*c, c); });
}

BitmapW GreyRamp() {
  return Testing::Painted(256, 1, [](int x, int) { return Color(77, x, x, x); });
}

TEST_P(EffectsTest, PercentageFiltersFollowTheirFormulas) {
  struct Case {
    const char* name;
    BitmapW& (*filter)(BitmapW&, float);
    double (*formula)(double c, Color old, double f);
  };
  const std::vector<Case> cases = {
      {"brighten", Effects::brighten, [](double c, Color, double f) { return c + (255 * f); }},
      {"gamma", Effects::gamma, [](double c, Color, double f) { return std::pow(c, 1 + f); }},
      {"contrast", Effects::contrast,
       [](double c, Color, double f) { return ((c / 255 - 0.5) * (1 + f) + 0.5) * 255; }},
      {"saturate", Effects::saturate,
       [](double c, Color old, double f) {
         const double mean = (old.r + old.g + old.b) / 3.0;
         return mean + ((1 + f) * (c - mean));
       }},
  };
  for (const BitmapW& picture : Pictures()) {
    for (const Case& each : cases) {
      for (const float p : {-100, -60, -20, 0, 10, 100, 150}) {
        BitmapW image = picture.Clone();
        EXPECT_TRUE(Shows(each.filter(image, p),
                          [&](int x, int y) {
                            const Color old = picture.GetPixel(x, y);
                            return EachColor(old, [&](double c, Channel) {
                              // A percentage of 150 must act like 100, hence the cap; -100 is the
                              // lowest listed, so no lower cap is needed.
                              return each.formula(c, old, std::min(p / 100.0, 1.0));
                            });
                          }))
            << each.name << " " << p;
      }
    }
  }
}

/// Every level in every channel, each channel running its own way through them.
BitmapW Levels() {
  // Color takes alpha first. As 7 is odd, x * 7 modulo 256 reaches each level once: x = 37 gives
  // 259, which wraps to 3.
  return Testing::Painted(256, 1, [](int x, int) { return Color(x, 255 - x, x, (x * 7) % 256); });
}

/// Percentages from -100 to 100 in tenths, a few beyond, and a few very near zero.
std::vector<float> Percentages() {
  std::vector<float> percentages = {-150, 100.5F, 1e3F, 1e-7F, -1e-7F, 3e-5F, -3e-5F};
  // Counting whole tenths keeps rounding errors from adding up. A value such as 0.1 is still only
  // the nearest float, so the exact formulas start from that float.
  for (int tenths = -1000; tenths <= 1000; ++tenths) percentages.push_back(tenths / 10.0F);
  return percentages;
}

// Clamps val to smin..smax, then maps it linearly to dmin..dmax; smin must be below smax, as their
// difference is the divisor. For 50 on -100..100 and a target of 0..2, this is 2 * 150 / 200 =
// 1.5.
Exact Normalize(float val, Exact dmin, Exact dmax, Exact smin, Exact smax) {
  const Exact clamped = std::clamp(Exact::Of(val), smin, smax);
  return ((dmax - dmin) * (clamped - smin) / (smax - smin)) + dmin;
}

// The clamp has to come before the cast, which would otherwise wrap modulo 256. So 227.5 gives
// 227, -0.5 floors to -1 and gives 0, and 300 gives 255.
std::uint8_t Truncated(Exact value) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value.Floor(), 0, 255));
}

TEST_P(EffectsTest, PercentageFiltersGiveTheirExactFormulasAtEveryLevel) {
  const Exact half(1, 2);
  struct Case {
    const char* name;
    std::function<void(BitmapW&, float p)> filter;
    std::function<Color(Color old, float p)> formula;
  };
  const auto eachColor = [](Color old, const std::function<Exact(int c)>& formula) {
    return Color(old.a, Truncated(formula(old.r)), Truncated(formula(old.g)),
                 Truncated(formula(old.b)));
  };
  // A positive percentage moves c that share of the way to 255, and a negative one takes that
  // share of c away: 100 becomes 177.5 at 50 and 90 at -10. Shares beyond 1 are left for Truncated
  // to clamp.
  const auto adjusted = [](int c, float p) {
    const Exact f = Exact::Of(p) / 100;
    return f > 0 ? c + (f * (255 - c)) : c - (Exact(0) - f) * c;
  };
  const std::vector<Case> cases = {
      {"brighten", [](BitmapW& image, float p) { Effects::brighten(image, p); },
       [&](Color old, float p) {
         return eachColor(old, [&](int c) { return c + Normalize(p, -255, 255, -100, 100); });
       }},
      {"contrast", [](BitmapW& image, float p) { Effects::contrast(image, p); },
       [&](Color old, float p) {
         const Exact k = Normalize(p, 0, 2, -100, 100);
         return eachColor(old,
                          [&](int c) { return ((((Exact(c) / 255) - half) * k) + half) * 255; });
       }},
      {"saturate", [](BitmapW& image, float p) { Effects::saturate(image, p); },
       [&](Color old, float p) {
         const Exact s = Normalize(p, 0, 2, -100, 100);
         const Exact m = Exact(old.r + old.g + old.b) / 3;
         return eachColor(old, [&](int c) { return m + (s * (c - m)); });
       }},
      {"alpha", [](BitmapW& image, float p) { Effects::alpha(image, p); },
       [](Color old, float p) {
         // The percentage alone sets the new alpha, whatever the old one was: 0 gives 127.5,
         // stored as 127.
         return Color(Truncated(Normalize(p, 0, 255, -100, 100)), old.r, old.g, old.b);
       }},
      {"adjust", [](BitmapW& image, float p) { Effects::adjust(image, p, -p, p / 2, -p / 4); },
       [&](Color old, float p) {
         // adjust takes its shares as red, green, blue, alpha, whereas Color takes alpha first, so
         // the order changes here.
         return Color(Truncated(adjusted(old.a, -p / 4)), Truncated(adjusted(old.r, p)),
                      Truncated(adjusted(old.g, -p)), Truncated(adjusted(old.b, p / 2)));
       }},
  };
  const BitmapW levels = Levels();
  for (const Case& each : cases) {
    for (const float p : Percentages()) {
      BitmapW image = levels.Clone();
      each.filter(image, p);
      ASSERT_TRUE(
          Shows(image, [&](int x, int y) { return each.formula(levels.GetPixel(x, y), p); }))
          << each.name << " " << p;
    }
  }
}

/// Whether c^a = n^b, by comparing the powers of each prime in them.
bool EqualPowers(int c, std::int64_t a, int n, std::int64_t b) {
  // Each factor divides out of both, so no multiple of it is a factor later.
  for (int factor = 2; factor <= 255; ++factor) {
    // These count how often factor divides c and n. Both must be at least 1 on entry, since 0
    // would keep the loops running forever. For 32^(6/5) = 64, factor 2 gives 5 and 6, and 6 * 5 =
    // 5 * 6.
    std::int64_t inC = 0;
    std::int64_t inN = 0;
    for (; c % factor == 0; c /= factor) ++inC;
    for (; n % factor == 0; n /= factor) ++inN;
    if (a * inC != b * inN) return false;
  }
  return true;
}

/// c^g with g = (p + 100) / 100, truncated and clamped. Near a whole number, it is that number
/// only if the whole-number powers say so; otherwise 64-bit mantissas are far finer than the
/// distance to it.
int Power(int c, float p) {
  const float percent = std::clamp(p, -100.0F, 100.0F);
  // At -100 the exponent is 0 and 0^0 counts as 1; otherwise 0 stays 0. Returning here also keeps
  // 0 out of EqualPowers.
  if (c < 2) return c == 1 || percent == -100 ? 1 : 0;
  // c^(p / 100) is within 2^-10 ln(255) / 100 of 1, so c^g is within 0.02 of c, on p's side.
  if (std::abs(percent) < 0x1p-10F) return percent < 0 ? c - 1 : c;

  const long double power = std::pow(static_cast<long double>(c), 1 + (percent / 100.0L));
  const long double whole = std::round(power);
  if (std::abs(power - whole) > whole * 1e-16L) return std::min(static_cast<int>(power), 255);
  // g = a / b, with p a whole number of 2^-34ths.
  constexpr std::int64_t B = std::int64_t{100} << 34;
  // Percentages closer to zero than 2^-10 have already returned, and the lowest bit of a larger
  // float is worth at least 2^-33, so this scaling is exact. For p = 20, a / B is 120 / 100.
  const auto a = static_cast<std::int64_t>(std::ldexp(static_cast<double>(percent), 34)) + B;
  const int n = static_cast<int>(whole);
  // Above 255 the check is skipped, because a power just under 256 is cut to 255 and a greater one
  // is capped there. Otherwise a near miss fails the test instead of picking a side.
  EXPECT_TRUE(n > 255 || EqualPowers(c, a, n, B))
      << c << "^g, for p = " << p << ", is too close to " << n << " to tell";
  return std::min(n, 255);
}

TEST_P(EffectsTest, GammaTruncatesTheExactPower) {
  struct Case {
    float p;
    int c;
    int expected;
  };
  // 14^1.09522886 is 17.9999999997; 32^1.2 is 64 and 225^0.5 is 15.
  for (const Case& each : std::vector<Case>{{9.522886F, 14, 17},
                                            {9.522887F, 14, 18},
                                            {20, 32, 64},
                                            {std::nextafter(20.0F, 0.0F), 32, 63},
                                            {-50, 225, 15},
                                            {std::nextafter(-50.0F, -100.0F), 225, 14},
                                            {-1e-30F, 200, 199},
                                            {1e-30F, 200, 200},
                                            {-100, 0, 1},
                                            {100, 16, 255}}) {
    BitmapW image = Uniform(1, 1, {7, each.c, each.c, each.c});
    EXPECT_TRUE(Shows(Effects::gamma(image, each.p),
                      Uniform(1, 1, {7, each.expected, each.expected, each.expected})))
        << each.p << " " << each.c;
  }

  std::vector<float> percentages = Percentages();
  for (const float p : {-75.0F, -50.0F, -25.0F, 25.0F, 50.0F, 75.0F, -1e-40F}) {
    // Pairs each value with the next float below it. At -75 the power of 16 is exactly 2; one
    // float lower it falls short and must give 1.
    percentages.insert(percentages.end(), {p, std::nextafter(p, -200.0F)});
  }
  const BitmapW levels = Levels();
  for (const float p : percentages) {
    std::array<int, 256> powers{};
    for (int c = 0; c < 256; ++c) powers[c] = Power(c, p);
    BitmapW image = levels.Clone();
    ASSERT_TRUE(Shows(Effects::gamma(image, p), [&](int x, int y) {
      const Color old = levels.GetPixel(x, y);
      return Color(old.a, powers[old.r], powers[old.g], powers[old.b]);
    })) << p;
  }
}

TEST_P(EffectsTest, SepiaMixesInExactThousandths) {
  for (const BitmapW& picture : {Testing::Speckled(67, 31), Uniform(17, 3, {9, 255, 255, 255})}) {
    BitmapW image = picture.Clone();
    EXPECT_TRUE(Shows(Effects::sepia(image), [&](int x, int y) {
      const Color old = picture.GetPixel(x, y);
      const auto mix = [&](int r, int g, int b) {
        // The weights are whole thousandths, so the sum is exact in an int. White gives 344.505 in
        // red, clamped to 255, and 238.935 in blue, cut to 238.
        return Truncated(Exact((r * old.r) + (g * old.g) + (b * old.b), 1000));
      };
      return Color(old.a, mix(393, 769, 189), mix(349, 686, 168), mix(272, 534, 131));
    }));
  }
}

TEST_P(EffectsTest, PosterizeStepsByTheWholeQuotient) {
  const BitmapW levels = Levels();
  for (int count = 1; count <= 255; ++count) {
    // 255 / near is almost exactly count, so its neighbours can tip the floored quotient between
    // count and count - 1.
    const auto near = static_cast<float>(255.0 / count);
    for (const float p : {std::nextafter(near, 0.0F), near, std::nextafter(near, 256.0F)}) {
      // Clamping p to 1..255 keeps step at 1 or more, so dividing by it is defined. For p = 4 the
      // step is 63, and 200 becomes 3 * 63 = 189.
      const auto step =
          static_cast<int>((Exact(255) / Exact::Of(std::clamp(p, 1.0F, 255.0F))).Floor());
      const auto posterized = [step](int c) { return c / step * step; };
      BitmapW image = levels.Clone();
      ASSERT_TRUE(Shows(Effects::posterize(image, p), [&](int x, int y) {
        const Color old = levels.GetPixel(x, y);
        return Color(old.a, posterized(old.r), posterized(old.g), posterized(old.b));
      })) << p;
    }
  }
}

/// The tone curve through `points`, sampled as its definition says: in single precision, each
/// coordinate truncated, and later samples overwriting earlier ones.
std::array<int, 1024> Curve(const std::array<Point, 4>& points) {
  std::array<int, 1024> table{};
  for (int i = 0; i < 1024; ++i) {
    const float t = static_cast<float>(i) / 1024;
    // At i = 0 the fourth weight is 1 and the others are 0, so sampling runs from the last point
    // towards the first. This direction decides which sample wins when several share an x.
    const std::array<float, 4> basis = {t * t * t, 3 * t * t * (1 - t), 3 * t * (1 - t) * (1 - t),
                                        (1 - t) * (1 - t) * (1 - t)};
    const auto along = [&](int Point::* axis) {
      float sum = 0;
      for (std::size_t k = 0; k < points.size(); ++k) sum += points[k].*axis * basis[k];
      return static_cast<int>(sum);
    };
    // at() throws std::out_of_range for x above 1023, and for a negative x, which converts to a
    // huge index.
    table.at(along(&Point::x)) = along(&Point::y);
  }
  return table;
}

TEST_P(EffectsTest, ExposeFollowsItsCurveInSinglePrecision) {
  const BitmapW levels = Levels();
  for (const float p : Percentages()) {
    const Exact q = Normalize(p, -1, 1, -100, 100) * 255;
    // This member function cuts towards zero, unlike the free Truncated, which floors and clamps.
    // Both coordinates are cut separately: at p = 0.1, q is about 0.255, so lift is 0 but reach is
    // 254.
    const auto lift = static_cast<int>(q.Truncated());
    const auto reach = static_cast<int>((255 - q).Truncated());
    const std::array<int, 1024> curve = Curve({{{0, 0}, {0, lift}, {reach, 255}, {255, 255}}});

    BitmapW image = levels.Clone();
    ASSERT_TRUE(Shows(Effects::expose(image, p), [&](int x, int y) {
      const Color old = levels.GetPixel(x, y);
      return Color(old.a, curve[old.r], curve[old.g], curve[old.b]);
    })) << p;
  }
}

TEST_P(EffectsTest, FiltersGiveTheseColours) {
  // Literal results for the pixel {80, 100, 200, 30}, alpha first. For posterize, 0 is clamped to
  // 1, so the step is 255 and these levels drop to 0; 999 is clamped to 255, and a step of 1
  // changes nothing.
  const std::vector<std::pair<std::function<void(BitmapW&)>, Color>> cases = {
      {[](BitmapW& image) { Effects::adjust(image, 50, 0, 0, 0); }, {80, 177, 200, 30}},
      {[](BitmapW& image) { Effects::adjust(image, 0, -10, 100, -50); }, {40, 100, 180, 255}},
      {[](BitmapW& image) { Effects::alpha(image, 0); }, {127, 100, 200, 30}},
      {[](BitmapW& image) { Effects::invert(image); }, {80, 155, 55, 225}},
      {[](BitmapW& image) { Effects::posterize(image, 4); }, {80, 63, 189, 0}},
      // 255 / 28.333334 is 8.9999998, so the step is 8.
      {[](BitmapW& image) { Effects::posterize(image, 28.333334F); }, {80, 96, 200, 24}},
      {[](BitmapW& image) { Effects::posterize(image, 0); }, {80, 0, 0, 0}},
      {[](BitmapW& image) { Effects::posterize(image, 999); }, {80, 100, 200, 30}},
      {[](BitmapW& image) { Effects::sepia(image); }, {80, 198, 177, 137}},
      {[](BitmapW& image) { Effects::fill(image, -5, 7, 300); }, {80, 0, 7, 255}},
      {[](BitmapW& image) { Effects::subtract(image); }, {80, 0, 0, 0}},
  };
  for (const auto& [filter, expected] : cases) {
    BitmapW image = Uniform(2, 2, {80, 100, 200, 30});
    filter(image);
    EXPECT_TRUE(Shows(image, Uniform(2, 2, expected)));
  }
}

TEST_P(EffectsTest, VignetteFadesOutwardsAndLeavesTinyImagesAlone) {
  const Color tint(10, 250, 90);
  for (const BitmapW& picture : Pictures()) {
    const int cx = picture.Width() / 2;
    const int cy = picture.Height() / 2;
    // The 1e-9 keeps a product that should be whole from being floored one too low. It cannot
    // carry others over, as multiples of 0.6 otherwise end in .8 at most.
    const double fade = std::floor((std::floor(std::hypot(cx, cy)) * 0.6) + 1e-9);
    BitmapW image = picture.Clone();

    EXPECT_TRUE(Shows(Effects::vignette(image, tint.r, tint.g, tint.b), [&](int x, int y) {
      const double beyond = std::floor(std::hypot(x - cx, y - cy)) - std::floor(fade / 2);
      // The fade is 0 if the centre is less than 2 from the corner, as in a 3 by 3 image, and must
      // not be divided by. With a fade of 42, distance 42 is 21 beyond its half, so t = 0.5.
      const double t = fade > 0 && beyond > 0 ? beyond / fade : 0;
      return EachColor(picture.GetPixel(x, y), [&](double c, Channel channel) {
        return (t * tint.*channel) + ((1 - t) * c);
      });
    }));
  }
}

TEST_P(EffectsTest, NoiseIsGreyBoundedAndRepeatable) {
  const BitmapW plain = Uniform(40, 40, {77, 100, 110, 120});
  BitmapW image = plain.Clone();
  BitmapW again = plain.Clone();
  EXPECT_TRUE(Shows(Effects::noise(image, 0), plain));
  EXPECT_TRUE(Shows(Effects::noise(image, -30), plain));

  Effects::noise(image, 10);

  std::set<int> shifts;
  EXPECT_TRUE(Shows(image, [&](int x, int y) {
    const int n = image.GetPixel(x, y).r - 100;
    // The comparison doubles as the collector of shifts. Green and blue must show the shift read
    // from red, and the sorted set then gives the extremes at its two ends.
    shifts.insert(n);
    return Color(77, 100 + n, 110 + n, 120 + n);
  }));
  EXPECT_EQ(*shifts.begin(), -25);
  EXPECT_EQ(*shifts.rbegin(), 24);
  EXPECT_TRUE(Shows(Effects::noise(again, 10), image));
}

TEST_P(EffectsTest, ExposeMovesTheMidTonesWithoutReorderingThem) {
  BitmapW unchanged = GreyRamp();
  EXPECT_TRUE(Shows(Effects::expose(unchanged, 0), GreyRamp()));

  for (const float p : {-100, -40, 40, 100}) {
    BitmapW ramp = GreyRamp();
    Effects::expose(ramp, p);
    // The product is positive if level 128 moved in the direction of p's sign, which covers
    // brightening and darkening alike.
    EXPECT_GT((ramp.GetPixel(128, 0).g - 128) * p, 0) << p;
    for (int x = 1; x < 256; ++x) EXPECT_GE(ramp.GetPixel(x, 0).g, ramp.GetPixel(x - 1, 0).g) << p;
  }
}

TEST_P(EffectsTest, CurvesBlackenValuesTheyMissAndRefuseToLeaveTheTable) {
  const std::array<int, 1024> flat = Curve({{{50, 200}, {70, 200}, {80, 200}, {100, 200}}});
  // The points span x from 50 to 100 at a constant y of 200. Testing for nonzero tolerates
  // single-precision sums that fall short and are cut to 199.
  for (int x = 0; x < 256; ++x) EXPECT_EQ(flat[x] != 0, x >= 50 && x <= 100) << x;

  BitmapW ramp = GreyRamp();
  Effects::curves(ramp, {50, 200}, {70, 200}, {80, 200}, {100, 200});
  EXPECT_TRUE(Shows(ramp, [&](int x, int) { return Color(77, flat[x], flat[x], flat[x]); }));

  EXPECT_THROW(Effects::curves(ramp, {-9, 0}, {}, {}, {255, 255}), std::out_of_range);
  EXPECT_THROW(Effects::curves(ramp, {}, {}, {}, {1024, 255}), std::out_of_range);
}

TEST_P(EffectsTest, ApproximateDistanceIsCorrectedAwayFromTheAxes) {
  // The true distances are 1000 and 500, so these numbers pin the approximation itself; an exact
  // calculation would fail.
  EXPECT_EQ(Effects::approx_distance(0, -1000), 983);
  EXPECT_EQ(Effects::approx_distance(-300, 400), 507);
}

}  // namespace
}  // namespace Imaging
