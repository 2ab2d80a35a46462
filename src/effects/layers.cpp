#include "effects/layers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "effects/pixel_loops.h"
#include "effects/vectors.h"

namespace Imaging::Layers {
namespace {

constexpr int MIDDLE = 128;

/// The product of two channels, as a channel. It fits 16 bits, and saying so doubles the width of
/// the vectorised loops.
int Multiply(int b, int t) { return static_cast<std::uint16_t>(b * t) / MAX_CHANNEL; }

int Exclude(int b, int t) {
  const auto product = static_cast<std::int16_t>((b - MIDDLE) * (t - MIDDLE));
  const auto doubled = static_cast<std::int16_t>(-2 * product);
  return MIDDLE + (doubled / MAX_CHANNEL);
}

int ColorDodge(int b, int t) {
  if (t == MAX_CHANNEL) return b == 0 ? 0 : MAX_CHANNEL;
  return b * MAX_CHANNEL / (MAX_CHANNEL - t);
}

/// Calls `use` with the mode's rule for one channel. Each rule has its own type, so the choice is
/// made once, outside the loop over the pixels.
template <class Use>
decltype(auto) WithRule(LayerMergeType fn, Use use) {
  switch (fn) {
    case LayerMergeType::Multiply:
      return use([](int b, int t) { return Multiply(b, t); });
    case LayerMergeType::Screen:
      // Exactly the inverted product of the inverted channels, in fewer steps.
      return use([](int b, int t) { return b + t - Multiply(b, t); });
    case LayerMergeType::Overlay:
      return use([](int b, int t) { return coverlay(b, t); });
    case LayerMergeType::SoftLight:
      return use([](int b, int t) { return csoftLight(b, t); });
    case LayerMergeType::Addition:
      return use([](int b, int t) { return b + t; });
    case LayerMergeType::Exclusion:
      return use([](int b, int t) { return Exclude(b, t); });
    case LayerMergeType::Difference:
      return use([](int b, int t) { return std::abs(b - t); });
    case LayerMergeType::Colordodge:
      return use([](int b, int t) { return ColorDodge(b, t); });
  }
  return use([](int, int) { return 0; });
}

template <class Rule>
void BlendOverlap(Engine::Bitmap& under, const Engine::Bitmap& over, Rule rule) {
  const std::size_t count = CHANNELS * std::min(under.Width(), over.Width());
  // The rows are aligned at the bottom, and are taken top first, in the order they lie in memory.
  for (int up = std::min(under.Height(), over.Height()); up >= 1; --up) {
    const std::span<std::uint8_t> b = ChannelsOf(under, under.Height() - up);
    const std::span<const std::uint8_t> t = ChannelsOf(over, over.Height() - up);
    for (std::size_t i = 0; i < count; ++i) b[i] = ToChannel(rule(b[i], t[i]));
  }
}

void Blend(Engine::Bitmap& under, const Engine::Bitmap& over, LayerMergeType fn) {
  WithRule(fn, [&](auto rule) { BlendOverlap(under, over, rule); });
}

}  // namespace

BitmapW& apply(BitmapW& bottom, const BitmapW& top, LayerMergeType fn) {
  Compiled<&Blend>::Widest(bottom.Texture().Edit(), top.Texture().Pixels(), fn);
  bottom.Commit();
  return bottom;
}

BitmapW& apply(BitmapW& bottom, Color top, LayerMergeType fn) {
  const auto under = [fn](int t) {
    return WithRule(fn, [t](auto rule) { return Tabulate([&](int b) { return rule(b, t); }); });
  };
  return MapChannels(bottom, under(top.r), under(top.g), under(top.b), under(top.a));
}

BitmapW& merge(LayerMergeType type, BitmapW& bottom, const BitmapW& top) {
  return apply(bottom, top, type);
}

BitmapW& merge(LayerMergeType type, BitmapW& bottom, Color top) { return apply(bottom, top, type); }

BitmapW& opacity(int value, BitmapW& bottom, const BitmapW& top) {
  if (value >= 0 && value <= 100) {
    BlendOverlap(bottom.Texture().Edit(), top.Texture().Pixels(), [value](int b, int t) {
      return static_cast<std::uint16_t>(((100 - value) * b) + (value * t)) / 100;
    });
  }
  bottom.Commit();
  return bottom;
}

Color func(LayerMergeType fn, Color b, Color t) {
  return WithRule(fn, [&](auto rule) {
    return Color(rule(b.a, t.a), rule(b.r, t.r), rule(b.g, t.g), rule(b.b, t.b));
  });
}

int coverlay(int b, int t) {
  // The light half is the dark half's rule on inverted values, and 255 - c is c ^ 255. The shift
  // gives 255 above the middle and 0 below, without a branch that would stop vectorising.
  const auto invert = static_cast<std::uint8_t>((MIDDLE - b) >> 8);
  return Multiply(2 * (b ^ invert), t ^ invert) ^ invert;
}

int csoftLight(float b, float t) {
  // Scaled so that the one division comes last, and whole results stay whole.
  constexpr double FULL = MAX_CHANNEL;
  const double lift = (2.0 * t) - FULL;
  if (lift < 0) return static_cast<int>(b * ((2 * FULL * t) - (lift * b)) / (FULL * FULL));
  return static_cast<int>(((std::sqrt(FULL * b) * lift) + (b * (FULL - lift))) / FULL);
}

}  // namespace Imaging::Layers
