#include "effects/effects.h"

#include <cmath>
#include <set>

#include "effects/pictures.h"

namespace Imaging {
namespace {

using Testing::Channel;
using Testing::EachChannel;
using Testing::Pictures;
using Testing::Shows;
using Testing::Uniform;

/// `formula` applied to red, green and blue, with alpha kept.
Color EachColor(Color old, const std::function<double(double c, Channel)>& formula) {
  return EachChannel([&](Channel c) { return c == &Color::a ? old.a : formula(old.*c, c); });
}

BitmapW GreyRamp() {
  return Testing::Painted(256, 1, [](int x, int) { return Color(77, x, x, x); });
}

TEST(EffectsTest, PercentageFiltersFollowTheirFormulas) {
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
                              return each.formula(c, old, std::min(p / 100.0, 1.0));
                            });
                          }))
            << each.name << " " << p;
      }
    }
  }
}

TEST(EffectsTest, FiltersGiveTheseColours) {
  const std::vector<std::pair<std::function<void(BitmapW&)>, Color>> cases = {
      {[](BitmapW& image) { Effects::adjust(image, 50, 0, 0, 0); }, {80, 177, 200, 30}},
      {[](BitmapW& image) { Effects::adjust(image, 0, -10, 100, -50); }, {40, 100, 180, 255}},
      {[](BitmapW& image) { Effects::alpha(image, 0); }, {127, 100, 200, 30}},
      {[](BitmapW& image) { Effects::invert(image); }, {80, 155, 55, 225}},
      {[](BitmapW& image) { Effects::posterize(image, 4); }, {80, 63, 189, 0}},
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

TEST(EffectsTest, VignetteFadesOutwardsAndLeavesTinyImagesAlone) {
  const Color tint(10, 250, 90);
  for (const BitmapW& picture : Pictures()) {
    const int cx = picture.Width() / 2;
    const int cy = picture.Height() / 2;
    const double fade = std::floor((std::floor(std::hypot(cx, cy)) * 0.6) + 1e-9);
    BitmapW image = picture.Clone();

    EXPECT_TRUE(Shows(Effects::vignette(image, tint.r, tint.g, tint.b), [&](int x, int y) {
      const double beyond = std::floor(std::hypot(x - cx, y - cy)) - std::floor(fade / 2);
      const double t = fade > 0 && beyond > 0 ? beyond / fade : 0;
      return EachColor(picture.GetPixel(x, y), [&](double c, Channel channel) {
        return (t * tint.*channel) + ((1 - t) * c);
      });
    }));
  }
}

TEST(EffectsTest, NoiseIsGreyBoundedAndRepeatable) {
  const BitmapW plain = Uniform(40, 40, {77, 100, 110, 120});
  BitmapW image = plain.Clone();
  BitmapW again = plain.Clone();
  EXPECT_TRUE(Shows(Effects::noise(image, 0), plain));
  EXPECT_TRUE(Shows(Effects::noise(image, -30), plain));

  Effects::noise(image, 10);

  std::set<int> shifts;
  EXPECT_TRUE(Shows(image, [&](int x, int y) {
    const int n = image.GetPixel(x, y).r - 100;
    shifts.insert(n);
    return Color(77, 100 + n, 110 + n, 120 + n);
  }));
  EXPECT_EQ(*shifts.begin(), -25);
  EXPECT_EQ(*shifts.rbegin(), 24);
  EXPECT_TRUE(Shows(Effects::noise(again, 10), image));
}

TEST(EffectsTest, ExposeMovesTheMidTonesWithoutReorderingThem) {
  BitmapW unchanged = GreyRamp();
  EXPECT_TRUE(Shows(Effects::expose(unchanged, 0), GreyRamp()));

  for (const float p : {-100, -40, 40, 100}) {
    BitmapW ramp = GreyRamp();
    Effects::expose(ramp, p);
    EXPECT_GT((ramp.GetPixel(128, 0).g - 128) * p, 0) << p;
    for (int x = 1; x < 256; ++x) EXPECT_GE(ramp.GetPixel(x, 0).g, ramp.GetPixel(x - 1, 0).g) << p;
  }
}

TEST(EffectsTest, CurvesBlackenValuesTheyMissAndRefuseToLeaveTheTable) {
  BitmapW ramp = GreyRamp();
  Effects::curves(ramp, {50, 200}, {70, 200}, {80, 200}, {100, 200});
  EXPECT_TRUE(Shows(ramp, [](int x, int) {
    const int level = x >= 50 && x <= 100 ? 200 : 0;
    return Color(77, level, level, level);
  }));

  EXPECT_THROW(Effects::curves(ramp, {-9, 0}, {}, {}, {255, 255}), std::out_of_range);
  EXPECT_THROW(Effects::curves(ramp, {}, {}, {}, {1024, 255}), std::out_of_range);
}

TEST(EffectsTest, ApproximateDistanceIsCorrectedAwayFromTheAxes) {
  EXPECT_EQ(Effects::approx_distance(0, -1000), 983);
  EXPECT_EQ(Effects::approx_distance(-300, 400), 507);
}

}  // namespace
}  // namespace Imaging
