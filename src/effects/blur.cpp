#include "effects/blur.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>

#include "effects/pixel_loops.h"

namespace Imaging {
namespace {

constexpr int GAUSSIAN_PASSES = 3;
/// Keeps the boxes' widths, some twice this, within an int. A box over 255 times as long as a line
/// gives the same means as any wider one, and lines are far shorter than 2^21 pixels.
constexpr int MAX_SIGMA = 1 << 29;
/// The widest window whose sums floats divide exactly in `WriteMeans`. The sums of a window within
/// a row or a column fit an int, as images are far narrower than 2^23 pixels.
constexpr int FLOAT_WINDOW = ((1 << 22) / MAX_CHANNEL) - 1;

/// Half a unit more puts each quotient at least half a `window`th clear of a whole number, so that
/// multiplying by the reciprocal truncates as a true division would: in floats while the sums stay
/// below 2^22, and in doubles for any int.
template <class Real>
void WriteMeansIn(std::span<const int> sums, int window, std::span<std::uint8_t> out) {
  const Real reciprocal = 1 / static_cast<Real>(window);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<std::uint8_t>((static_cast<Real>(sums[i]) + Real{0.5}) * reciprocal);
  }
}

void WriteMeans(std::span<const int> sums, int window, std::span<std::uint8_t> out) {
  if (window <= FLOAT_WINDOW) {
    WriteMeansIn<float>(sums, window, out);
  } else {
    WriteMeansIn<double>(sums, window, out);
  }
}

/// Adds `times` each channel to its sum.
template <class Sum>
void Accumulate(std::span<Sum> sums, std::span<const std::uint8_t> channels, int times) {
  for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += times * channels[i];
}

/// For lines shorter than the window, whose channels sum to `totals`, the means of their first and
/// last full windows. Reading past an edge gives the edge, so the first window is the line and then
/// its last channels again, and the last window is its first channels again and then the line.
void WideMeans(std::span<const std::int64_t> totals, std::span<const std::uint8_t> firsts,
               std::span<const std::uint8_t> lasts, int length, int window,
               std::span<std::uint8_t> firstMeans, std::span<std::uint8_t> lastMeans) {
  const std::int64_t beyond = window - length;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    firstMeans[i] = static_cast<std::uint8_t>((totals[i] + (beyond * lasts[i])) / window);
    lastMeans[i] = static_cast<std::uint8_t>((totals[i] + (beyond * firsts[i])) / window);
  }
}

/// How many pixels of a line shorter than the window take its first full window; the rest take
/// the last. There every centred window leaves the line, most at both ends, and each pixel takes
/// the full window on the side where its own leaves further: the middle pixel of an odd line, as
/// far out on both sides, takes the first.
int TakingTheFirstWindow(int length) { return (length + 1) / 2; }

/// The horizontal pass, a row at a time. It keeps only as many rows as the window is tall.
class BlurredRows {
 public:
  BlurredRows(const Engine::Bitmap& source, int window)
      : _source(source),
        _window(window),
        _totals(CHANNELS * (source.Width() + 1)),
        _sums(CHANNELS * std::max(source.Width() - window + 1, 1)),
        _kept(source.Width(), std::min(window, source.Height())) {}

  /// Blurs the row `y` from the bottom, in place of the one a window below it.
  std::span<const std::uint8_t> Make(int y) {
    const auto channels = ChannelsOf(_source, _source.Height() - 1 - y);
    const int row = y % _window;
    const int width = _kept.Width();
    const auto kept = ChannelsOf(_kept, row);
    if (_window > width) {
      std::array<std::int64_t, CHANNELS> totals{};
      for (std::size_t i = 0; i < channels.size(); ++i) totals[i % CHANNELS] += channels[i];
      std::array<std::uint8_t, CHANNELS> firstMean{};
      std::array<std::uint8_t, CHANNELS> lastMean{};
      WideMeans(totals, channels.first(CHANNELS), channels.last(CHANNELS), width, _window,
                firstMean, lastMean);
      const auto pixels = std::span(&_kept.At(0, row), width);
      const auto first = static_cast<std::size_t>(TakingTheFirstWindow(width));
      std::ranges::fill(pixels.first(first), std::bit_cast<Engine::Pixel>(firstMean));
      std::ranges::fill(pixels.subspan(first), std::bit_cast<Engine::Pixel>(lastMean));
      return kept;
    }

    SumWindows(channels);
    // Each window's mean goes to its middle pixel, and the outermost two spread to the edges.
    const int first = _window / 2;
    const int last = first + width - _window;
    WriteMeans(_sums, _window, kept.subspan(CHANNELS * first, _sums.size()));
    std::fill_n(&_kept.At(0, row), first, Engine::Pixel(_kept.At(first, row)));
    std::fill_n(&_kept.At(last, row), width - last, Engine::Pixel(_kept.At(last, row)));
    return kept;
  }

  std::span<const std::uint8_t> Kept(int y) const { return ChannelsOf(_kept, y % _window); }

 private:
  void SumWindows(std::span<const std::uint8_t> channels) {
    std::ranges::copy(channels, _totals.begin() + CHANNELS);
    for (std::size_t i = CHANNELS; i < _totals.size(); ++i) _totals[i] += _totals[i - CHANNELS];
    const auto ends = std::span(_totals).subspan(CHANNELS * _window);
    std::ranges::transform(ends, _totals, _sums.begin(), std::minus());
  }

  const Engine::Bitmap& _source;
  int _window;
  /// For each x and channel, the sum over the pixels before x.
  std::vector<int> _totals;
  std::vector<int> _sums;
  Engine::Bitmap _kept;
};

}  // namespace

BitmapW Blur::FastBoxBlur(const BitmapW& img, int radius) {
  const int window = std::max(radius, 1) | 1;
  const int height = img.Height();
  BlurredRows rows(img.Texture().Pixels(), window);
  BitmapW result = img.Clone();
  Engine::Bitmap& out = result.Texture().Edit();
  if (window > height) {
    std::vector<std::int64_t> totals(CHANNELS * img.Width());
    for (int y = 0; y < height; ++y) Accumulate(std::span(totals), rows.Make(y), 1);
    std::vector<std::uint8_t> firstMeans(totals.size());
    std::vector<std::uint8_t> lastMeans(totals.size());
    WideMeans(totals, rows.Kept(0), rows.Kept(height - 1), height, window, firstMeans, lastMeans);
    for (int y = 0; y < height; ++y) {
      const auto& means = y < TakingTheFirstWindow(height) ? firstMeans : lastMeans;
      std::ranges::copy(means, ChannelsOf(out, height - 1 - y).begin());
    }
    result.Commit();
    return result;
  }

  std::vector<int> sums(CHANNELS * img.Width());
  for (int y = 0; y < window; ++y) Accumulate(std::span(sums), rows.Make(y), 1);
  for (int y = 0; y < height; ++y) {
    const int entering = y + (window / 2);
    if (entering >= window && entering < height) {
      Accumulate(std::span(sums), rows.Kept(entering - window), -1);
      Accumulate(std::span(sums), rows.Make(entering), 1);
    }
    WriteMeans(sums, window, ChannelsOf(out, height - 1 - y));
  }
  result.Commit();
  return result;
}

BitmapW Blur::FastGaussianBlur(const BitmapW& src, int sigma) {
  BitmapW result = src.Clone();
  for (const int width : boxesForGaussian(std::clamp(sigma, 0, MAX_SIGMA), GAUSSIAN_PASSES)) {
    result = FastBoxBlur(result, width);
  }
  return result;
}

std::vector<int> Blur::boxesForGaussian(double sigma, int n) {
  if (n <= 0) return {};
  const double spread = 12 * sigma * sigma;
  const auto ideal = static_cast<int>(std::sqrt((spread / n) + 1));
  const int narrow = ideal % 2 == 0 ? ideal - 1 : ideal;
  const double narrowCount =
      std::nearbyint((spread - (n * (narrow + 1.0) * (narrow + 3.0))) / (-4 * (narrow + 1.0)));

  std::vector<int> widths(n);
  for (int i = 0; i < n; ++i) widths[i] = i < narrowCount ? narrow : narrow + 2;
  return widths;
}

}  // namespace Imaging
