#include "effects/blur.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "effects/pixel_loops.h"

namespace Imaging {
namespace {

/// The widest window whose sums fit an int; far wider than any image.
constexpr int MAX_WINDOW = (1 << 23) - 1;
constexpr int GAUSSIAN_PASSES = 3;

void WriteMeans(std::span<const int> sums, int window, std::span<std::uint8_t> out) {
  // Half a unit more puts each quotient well clear of a whole number, so multiplying by the
  // reciprocal truncates as a true division would.
  const float reciprocal = 1.0F / static_cast<float>(window);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<std::uint8_t>((static_cast<float>(sums[i]) + 0.5F) * reciprocal);
  }
}

/// Adds `times` each channel to its sum.
void Accumulate(std::span<int> sums, std::span<const std::uint8_t> channels, int times) {
  for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += times * channels[i];
}

/// The horizontal pass, a row at a time. It keeps only as many rows as the window is tall.
class BlurredRows {
 public:
  BlurredRows(const Engine::Bitmap& source, int window)
      : _source(source),
        _window(window),
        _inside(std::min(window, source.Width())),
        _totals(CHANNELS * (source.Width() + 1)),
        _sums(CHANNELS * (source.Width() - _inside + 1)),
        _kept(source.Width(), std::min(window, source.Height())) {}

  /// Blurs the row `y` from the bottom, in place of the one a window below it.
  std::span<const std::uint8_t> Make(int y) {
    SumWindows(ChannelsOf(_source, _source.Height() - 1 - y));

    // Each window's mean goes to its middle pixel, and the outermost two spread to the edges.
    const int row = y % _window;
    const int first = _inside / 2;
    const int last = first + _kept.Width() - _inside;
    WriteMeans(_sums, _window, ChannelsOf(_kept, row).subspan(CHANNELS * first, _sums.size()));
    std::fill_n(&_kept.At(0, row), first, Engine::Pixel(_kept.At(first, row)));
    std::fill_n(&_kept.At(last, row), _kept.Width() - last, Engine::Pixel(_kept.At(last, row)));
    return Kept(y);
  }

  std::span<const std::uint8_t> Kept(int y) const { return ChannelsOf(_kept, y % _window); }

 private:
  void SumWindows(std::span<const std::uint8_t> channels) {
    std::ranges::copy(channels, _totals.begin() + CHANNELS);
    for (std::size_t i = CHANNELS; i < _totals.size(); ++i) _totals[i] += _totals[i - CHANNELS];
    const auto ends = std::span(_totals).subspan(CHANNELS * _inside);
    std::ranges::transform(ends, _totals, _sums.begin(), std::minus());
    Accumulate(std::span(_sums).first(CHANNELS), channels.last(CHANNELS), _window - _inside);
  }

  const Engine::Bitmap& _source;
  int _window;
  /// How much of a window lies in the row; the rest repeats the row's last pixel.
  int _inside;
  /// For each x and channel, the sum over the pixels before x.
  std::vector<int> _totals;
  std::vector<int> _sums;
  Engine::Bitmap _kept;
};

}  // namespace

BitmapW Blur::FastBoxBlur(const BitmapW& img, int radius) {
  const int window = std::clamp(radius, 1, MAX_WINDOW) | 1;
  const int height = img.Height();
  const int inside = std::min(window, height);
  BlurredRows rows(img.Texture().Pixels(), window);
  std::vector<int> sums(CHANNELS * img.Width());
  for (int y = 0; y < inside; ++y) Accumulate(sums, rows.Make(y), 1);
  Accumulate(sums, rows.Kept(inside - 1), window - inside);

  BitmapW result = img.Clone();
  Engine::Bitmap& out = result.Texture().Edit();
  for (int y = 0; y < height; ++y) {
    const int entering = y + (window / 2);
    if (entering >= window && entering < height) {
      Accumulate(sums, rows.Kept(entering - window), -1);
      Accumulate(sums, rows.Make(entering), 1);
    }
    WriteMeans(sums, window, ChannelsOf(out, height - 1 - y));
  }
  result.Commit();
  return result;
}

BitmapW Blur::FastGaussianBlur(const BitmapW& src, int sigma) {
  BitmapW result = src.Clone();
  for (const int width : boxesForGaussian(std::clamp(sigma, 0, MAX_WINDOW), GAUSSIAN_PASSES)) {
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
