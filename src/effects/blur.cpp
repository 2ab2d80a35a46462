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

/// The means of the windows that the pixels of a line shorter than the window take, its channels
/// summing to `totals`. Reading past an edge gives the edge, so the first full window is the line
/// and then its last channels again, the last full window is its first channels again and then the
/// line, and the centred window of the middle pixel of an odd line reads each edge again equally
/// often, half as often as the others read one: its mean is that of the first and last together.
struct WideMeans {
  WideMeans(std::span<const std::int64_t> totals, std::span<const std::uint8_t> firsts,
            std::span<const std::uint8_t> lasts, int length, int window)
      : first(totals.size()), middle(totals.size()), last(totals.size()), _length(length) {
    const std::int64_t beyond = window - length;
    for (std::size_t i = 0; i < totals.size(); ++i) {
      first[i] = static_cast<std::uint8_t>((totals[i] + (beyond * lasts[i])) / window);
      last[i] = static_cast<std::uint8_t>((totals[i] + (beyond * firsts[i])) / window);
      // Both the window and an odd line are odd, so what lies beyond splits evenly.
      middle[i] = static_cast<std::uint8_t>(
          (totals[i] + (beyond / 2 * (firsts[i] + std::int64_t{lasts[i]}))) / window);
    }
  }

  /// Where the centred window leaves the line further on one side, the pixel takes the full window
  /// on that side; the middle pixel of an odd line, as far out on both, takes its own, so that a
  /// mirrored line is blurred into the mirror of the blur.
  std::span<const std::uint8_t> At(int position) const {
    const int twice = 2 * position;
    if (twice < _length - 1) return first;
    if (twice > _length - 1) return last;
    return middle;
  }

  std::vector<std::uint8_t> first;
  std::vector<std::uint8_t> middle;
  std::vector<std::uint8_t> last;

 private:
  int _length;
};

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
      const WideMeans means(totals, channels.first(CHANNELS), channels.last(CHANNELS), width,
                            _window);
      for (int x = 0; x < width; ++x) {
        std::ranges::copy(means.At(x), kept.subspan(CHANNELS * x).begin());
      }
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
    const WideMeans means(totals, rows.Kept(0), rows.Kept(height - 1), height, window);
    for (int y = 0; y < height; ++y) {
      std::ranges::copy(means.At(y), ChannelsOf(out, height - 1 - y).begin());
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
