#include "effects/blur.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>

#include "effects/pixel_loops.h"

namespace Imaging {
namespace {

constexpr int GAUSSIAN_PASSES = 3;
/// Keeps the boxes' widths, at most sqrt(12) times this, within an int. A box over 510 times as
/// long as a line gives the same means as any longer one, so a larger sigma would change nothing
/// in the three boxes of about 2^30 pixels of `FastGaussianBlur`: lines are far shorter than 2^21.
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

__extension__ using Whole = __int128;

/// The square of a sigma from 0 to `MAX_SIGMA`, held exactly as `numerator` / 2^`shift`, which is
/// what decides the boxes' widths where a double's rounding would tip them.
struct SigmaSquared {
  Whole numerator;
  int shift;

  struct Division {
    Whole floor;
    bool exact;
  };

  /// `factor` x sigma^2 / `divisor`, rounded down, for factors below 16 and positive divisors.
  Division Quotient(int factor, Whole divisor) const {
    // Numerators stay below 2^110, so a shift past them leaves nothing but a remainder.
    constexpr int NUMERATOR_BITS = 110;
    const Whole scaled = factor * numerator;
    const Whole whole = scaled / divisor;
    if (shift >= NUMERATOR_BITS) return {0, scaled == 0};
    const bool exact = scaled % divisor == 0 && (whole & ((Whole{1} << shift) - 1)) == 0;
    return {whole >> shift, exact};
  }
};

SigmaSquared SquareOf(double sigma) {
  int exponent = 0;
  auto mantissa =
      static_cast<std::uint64_t>(std::ldexp(std::frexp(sigma, &exponent), DBL_MANT_DIG));
  if (mantissa == 0) return {0, 0};
  exponent -= DBL_MANT_DIG;
  const int zeros = std::countr_zero(mantissa);
  mantissa >>= zeros;
  exponent += zeros;
  const Whole square = Whole{mantissa} * mantissa;
  // Up to `MAX_SIGMA` a whole sigma's square fits in 64 bits.
  if (exponent >= 0) return {square << (2 * exponent), 0};
  return {square, -2 * exponent};
}

/// The largest whole number whose square is at most `value`.
std::uint64_t SquareRootFloor(Whole value) {
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
  while (Whole{root} * root > value) --root;
  while (Whole{root + 1} * (root + 1) <= value) ++root;
  return root;
}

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
  for (const int width : boxesForGaussian(sigma, GAUSSIAN_PASSES)) {
    result = FastBoxBlur(result, width);
  }
  return result;
}

std::vector<int> Blur::boxesForGaussian(double sigma, int n) {
  if (std::isnan(sigma)) throw std::invalid_argument("A Gaussian's sigma is not a number.");
  if (n <= 0) return {};
  const SigmaSquared square = SquareOf(std::min(std::abs(sigma), double{MAX_SIGMA}));
  const auto ideal = static_cast<int>(SquareRootFloor(square.Quotient(12, n).floor + 1));
  const int narrow = ideal % 2 == 0 ? ideal - 1 : ideal;

  // The count of narrow boxes, (12 sigma^2 - n (narrow + 1) (narrow + 3)) / (-4 (narrow + 1)), is
  // half of `base` - 6 sigma^2 / (narrow + 1), `base` being n (narrow + 3) / 2, a whole number.
  // When the quotient is whole, the count is a whole number or a half, which goes to the even
  // neighbour. When not, twice the count lies strictly between `twice` - 1 and `twice`, so the
  // nearest whole number is half of `twice`, rounded down.
  const Whole base = Whole{n} * (narrow + 3) / 2;
  const auto [quotient, exact] = square.Quotient(6, narrow + 1);
  const Whole twice = base - quotient;
  Whole narrowCount = twice >> 1;
  if (exact && twice % 2 != 0 && narrowCount % 2 != 0) ++narrowCount;

  std::vector<int> widths(n);
  for (int i = 0; i < n; ++i) widths[i] = i < narrowCount ? narrow : narrow + 2;
  return widths;
}

}  // namespace Imaging
