/*
 * Checks layer blending against SlowBlend, which computes one channel of one pixel at a time from
 * the bottom and top values. The tests blend into a clone and predict each pixel from the
 * untouched bottom and the top. Alpha goes through the same formulas as the colours, so the
 * expected values cover four channels.
 */
#include "effects/layers.h"

#include <cmath>

#include "effects/paths.h"
#include "effects/pictures.h"

namespace Imaging {
namespace {

using enum LayerMergeType;
using Testing::Channel;
using Testing::EachChannel;
using Testing::Painted;
using Testing::Shows;
using Testing::Speckled;

class LayersTest : public Testing::OnEachPath {};
INSTANTIATE_TEST_SUITE_P(Paths, LayersTest, Testing::EVERY_PATH, Testing::PathName);

// The tests that loop over modes take them from here, so a new mode needs an entry as well as a
// case in SlowBlend.
constexpr std::array MODES = {Multiply, Screen,    Overlay,    SoftLight,
                              Addition, Exclusion, Difference, Colordodge};

double SlowBlend(LayerMergeType mode, int b, int t) {
  const double bottom = b / 255.0;
  const double top = t / 255.0;
  switch (mode) {
    case Multiply:
      // b and t are ints, so this division drops the fraction before the result becomes a double:
      // 100 * 30 / 255 gives 11, not 11.76. The other modes that divide by the integer 255 do the
      // same.
      return b * t / 255;
    case Screen:
      return 255 - ((255 - b) * (255 - t) / 255);
    case Overlay:
      return b > 128 ? 255 - (2 * (255 - b) * (255 - t) / 255) : 2 * b * t / 255;
    case SoftLight:
      return 255 * (top < 0.5 ? (2 * bottom * top) + (bottom * bottom * (1 - (2 * top)))
                              : (std::sqrt(bottom) * ((2 * top) - 1)) + (bottom * (2 - (2 * top))));
    case Addition:
      return b + t;
    case Exclusion:
      return 128 - (2 * (b - 128) * (t - 128) / 255);
    case Difference:
      return std::abs(b - t);
    case Colordodge:
      // The lower bound on the divisor covers t = 255, where 1 - top is 0. For b = 100 and t = 55
      // the result is 100 * 255 / 200 = 127.5.
      return b == 0 ? 0 : 255 * bottom / std::max(1 - top, 1e-6);
  }
  return 0;
}

Color SlowBlend(LayerMergeType mode, Color b, Color t) {
  return EachChannel([&](Channel channel) { return SlowBlend(mode, b.*channel, t.*channel); });
}

TEST_P(LayersTest, EachModeFollowsItsFormulaForEveryPairOfValues) {
  // Between them, the four channels of these two images hold every pair once.
  const BitmapW bottom = Painted(256, 64, [](int x, int) { return Color(x, 255 - x, x, 255 - x); });
  const BitmapW top =
      Painted(256, 64, [](int, int y) { return Color(y, y + 64, y + 128, y + 192); });
  for (const LayerMergeType mode : MODES) {
    BitmapW image = bottom.Clone();
    EXPECT_TRUE(Shows(Layers::merge(mode, image, top), [&](int x, int y) {
      return SlowBlend(mode, bottom.GetPixel(x, y), top.GetPixel(x, y));
    })) << static_cast<int>(mode);
  }
}

TEST_P(LayersTest, OneColourBlendsLikeALayerOfIt) {
  const Color top(255, 30, 140, 220);
  for (const BitmapW& picture : Testing::Pictures()) {
    for (const LayerMergeType mode : MODES) {
      BitmapW image = picture.Clone();
      EXPECT_TRUE(Shows(Layers::merge(mode, image, top), [&](int x, int y) {
        return SlowBlend(mode, picture.GetPixel(x, y), top);
      })) << static_cast<int>(mode);
    }
  }
}

TEST_P(LayersTest, AnOpaqueDodgeKeepsTheImageOpaqueAndAnUnknownModeEmptiesIt) {
  EXPECT_EQ(Layers::func(Colordodge, {0, 1, 100}, {255, 255, 55}), Color(0, 255, 127));
  EXPECT_EQ(Layers::func(static_cast<LayerMergeType>(8), {1, 2, 3}, {4, 5, 6}), Color());
}

TEST_P(LayersTest, OnlyTheOverlapAtTheBottomLeftChanges) {
  const BitmapW bottom = Speckled(6, 4);
  for (const BitmapW& top : {Speckled(3, 9), Speckled(9, 2)}) {
    BitmapW image = bottom.Clone();
    EXPECT_TRUE(Shows(Layers::apply(image, top, Screen), [&](int x, int y) {
      // Outside the overlap the pixel must stay as it was, and Screen with 0 does that: 255 - (255
      // - b) * 255 / 255 = b.
      const bool covered = x < top.Width() && y < top.Height();
      return SlowBlend(Screen, bottom.GetPixel(x, y), covered ? top.GetPixel(x, y) : Color());
    }));
  }
}

TEST_P(LayersTest, AnImageCanBeItsOwnTop) {
  BitmapW image = Speckled(5, 5);

  // Top and target share their pixels here, so a pixel has to be read before it is overwritten for
  // the difference to be 0.
  EXPECT_TRUE(Shows(Layers::apply(image, image, Difference), Testing::Uniform(5, 5, {})));
}

TEST_P(LayersTest, OpacityMixesAndIgnoresValuesOutOfRange) {
  const BitmapW bottom = Speckled(20, 20);
  const BitmapW top = Speckled(21, 21);
  // Values outside 0..100 have a share of 0, so 101 must leave the bottom unchanged rather than
  // count as 100.
  for (const auto& [value, share] : {std::pair(-1, 0.0), {0, 0}, {30, 0.3}, {100, 1}, {101, 0}}) {
    BitmapW image = bottom.Clone();
    const double a = share;
    EXPECT_TRUE(Shows(Layers::opacity(value, image, top), [&](int x, int y) {
      return EachChannel([&](Channel channel) {
        return ((1 - a) * bottom.GetPixel(x, y).*channel) + (a * top.GetPixel(x, y).*channel);
      });
    })) << value;
  }
}

}  // namespace
}  // namespace Imaging
