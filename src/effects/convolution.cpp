#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "effects/effects.h"
#include "effects/pixel_loops.h"

namespace Imaging::Effects {
namespace {

/// Sums of whole weights times channels smaller than this are exact in floats, and so is each plus
/// a half.
constexpr float EXACT_SUMS = 1 << 22;
/// The relative error of one float operation.
constexpr double FLOAT_ERROR = 0x1p-24;

/// The last few rows of an image as floats, with zeros either side for the missing neighbours.
class RowCache {
 public:
  RowCache(const Engine::Bitmap& source, int kw, int kh)
      : _source(source),
        _kw(kw),
        _rows((2 * kh) + 1, std::vector<float>(CHANNELS * (source.Width() + (2 * kw)))) {}

  /// The row's channels, starting `dx` pixels along. Rows older than the kernel's height are gone.
  std::span<const float> Get(int row, int dx) {
    for (; _loaded <= row; ++_loaded) {
      std::ranges::copy(ChannelsOf(_source, _loaded), From(_loaded, 0).begin());
    }
    return From(row, dx);
  }

 private:
  std::span<float> From(int row, int dx) {
    return std::span(_rows[row % _rows.size()]).subspan(CHANNELS * (_kw + dx));
  }

  const Engine::Bitmap& _source;
  int _kw;
  std::vector<std::vector<float>> _rows;
  int _loaded = 0;
};

/// A sum of doubles held exactly, as parts whose bits do not overlap, the largest last. A part
/// outweighs all those before it together, so it gives the sign of the sum.
class ExactSum {
 public:
  void Add(double value) {
    std::size_t kept = 0;
    for (double part : _parts) {
      if (std::abs(value) < std::abs(part)) std::swap(value, part);
      const double high = value + part;
      const double low = part - (high - value);
      if (low != 0) _parts[kept++] = low;
      value = high;
    }
    _parts.resize(kept);
    if (value != 0) _parts.push_back(value);
  }

  bool AtLeast(double value) const {
    ExactSum difference = *this;
    difference.Add(-value);
    return difference._parts.empty() || difference._parts.back() > 0;
  }

 private:
  std::vector<double> _parts;
};

/// Convolves the image, handing `write` each row's sums in floats, a way to go through the terms
/// of those sums again, and the row to write.
template <class Write>
BitmapW Convolved(const BitmapW& image, const Kernel& kernel, int kw, int kh, Write write) {
  RowCache rows(image.Texture().Pixels(), kw, kh);
  BitmapW result = image.Clone();
  Engine::Bitmap& out = result.Texture().Edit();
  std::vector<float> sums(CHANNELS * out.Width());
  for (int row = 0; row < out.Height(); ++row) {
    // Calls `term(weight, channels)` with the neighbours that each weight multiplies, in the
    // order of the row's channels.
    const auto eachTerm = [&](auto term) {
      for (int dy = -kh; dy <= kh; ++dy) {
        const int neighbour = row - dy;
        if (neighbour < 0 || neighbour >= out.Height()) continue;
        for (int dx = -kw; dx <= kw; ++dx) {
          const float weight = kernel[dx + kw][dy + kh];
          if (weight != 0) term(weight, rows.Get(neighbour, dx));
        }
      }
    };
    std::ranges::fill(sums, 0.0F);
    eachTerm([&sums](float weight, std::span<const float> channels) {
      for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += weight * channels[i];
    });
    write(std::span<const float>(sums), eachTerm, ChannelsOf(out, row));
  }
  result.Commit();
  return result;
}

/// Convolves with whole weights, whose sums are then exact, and divides by `divisor`. Half a unit
/// more puts each quotient at least half a `divisor`th clear of a whole number, far more than
/// multiplying by the reciprocal strays.
BitmapW ConvolveWhole(const BitmapW& image, const Kernel& weights, float divisor, int kw, int kh) {
  return Convolved(image, weights, kw, kh,
                   [reciprocal = 1 / divisor](std::span<const float> sums, const auto&,
                                              std::span<std::uint8_t> out) {
                     std::ranges::transform(sums, out.begin(), [reciprocal](float sum) {
                       return ToChannel((sum + 0.5F) * reciprocal);
                     });
                   });
}

/// The power of two that makes every weight whole with exactly summed products, if there is one.
std::optional<float> WholeScale(const Kernel& kernel, double weightTotal) {
  for (float scale = 1; MAX_CHANNEL * weightTotal * scale < EXACT_SUMS; scale *= 2) {
    const bool whole = std::ranges::all_of(kernel, [scale](const std::vector<float>& column) {
      return std::ranges::all_of(
          column, [scale](float weight) { return std::trunc(weight * scale) == weight * scale; });
    });
    if (whole) return scale;
  }
  return std::nullopt;
}

Kernel Scaled(Kernel kernel, float scale) {
  for (std::vector<float>& column : kernel) {
    for (float& weight : column) weight *= scale;
  }
  return kernel;
}

/// Convolves with a kernel some of whose weights are infinite or NaN. Where one of those meets a
/// neighbour inside the image, its product is infinite or NaN, and so is the whole sum, whatever
/// the finite terms add: +inf gives 255, and -inf or NaN (as from inf x 0, or +inf with -inf)
/// give 0. Elsewhere only finite weights meet the image, and the sum is theirs alone.
BitmapW WithUnboundedWeights(const BitmapW& image, const Kernel& kernel, int kw, int kh) {
  struct Unbounded {
    int dx;
    int dy;
    float weight;
  };
  std::vector<Unbounded> unbounded;
  Kernel finite = kernel;
  for (int dx = -kw; dx <= kw; ++dx) {
    for (int dy = -kh; dy <= kh; ++dy) {
      float& weight = finite[dx + kw][dy + kh];
      if (std::isfinite(weight)) continue;
      unbounded.push_back({dx, dy, weight});
      weight = 0;
    }
  }

  BitmapW result = convolve(image, finite, kw, kh);
  const Engine::Bitmap& source = image.Texture().Pixels();
  Engine::Bitmap& out = result.Texture().Edit();
  for (int row = 0; row < out.Height(); ++row) {
    const auto channels = ChannelsOf(out, row);
    for (int x = 0; x < out.Width(); ++x) {
      std::array<float, CHANNELS> sums{};
      bool met = false;
      for (const auto& [dx, dy, weight] : unbounded) {
        const int column = x + dx;
        const int neighbour = row - dy;
        if (column < 0 || column >= out.Width() || neighbour < 0 || neighbour >= out.Height()) {
          continue;
        }
        met = true;
        const auto pixel = ChannelsOf(source, neighbour).subspan(CHANNELS * column, CHANNELS);
        for (std::size_t i = 0; i < CHANNELS; ++i) sums[i] += weight * pixel[i];
      }
      if (!met) continue;
      std::ranges::transform(sums, channels.subspan(CHANNELS * x).begin(),
                             [](float sum) { return ToChannel(sum); });
    }
  }
  result.Commit();
  return result;
}

}  // namespace

BitmapW convolve(const BitmapW& image, const Kernel& kernel, int kw, int kh) {
  const auto reaches = [](const auto& weights, std::int64_t reach) {
    return std::ssize(weights) == (2 * reach) + 1;
  };
  if (!reaches(kernel, kw) ||
      !std::ranges::all_of(kernel, [&](const auto& column) { return reaches(column, kh); })) {
    throw std::invalid_argument("The kernel is not of the stated size.");
  }

  if (!std::ranges::all_of(kernel, [](const std::vector<float>& column) {
        return std::ranges::all_of(column, [](float weight) { return std::isfinite(weight); });
      })) {
    return WithUnboundedWeights(image, kernel, kw, kh);
  }

  double weightTotal = 0;
  int terms = 0;
  for (const std::vector<float>& column : kernel) {
    for (const float weight : column) {
      weightTotal += std::abs(weight);
      terms += weight != 0 ? 1 : 0;
    }
  }
  if (const std::optional<float> scale = WholeScale(kernel, weightTotal)) {
    return ConvolveWhole(image, Scaled(kernel, *scale), *scale, kw, kh);
  }

  // A float sum of n products strays from the true one by at most n u / (1 - n u) times the sum of
  // their sizes, u being FLOAT_ERROR. Twice that keeps the bounds below safe from their own
  // rounding. A sum whose bounds lie either side of a whole number is done again exactly.
  const double error =
      2 * terms * FLOAT_ERROR / (1 - (terms * FLOAT_ERROR)) * MAX_CHANNEL * weightTotal;
  const bool bounded = std::isfinite(error) && terms * FLOAT_ERROR < 0.5;
  const auto truncated = [](double value) {
    return std::clamp(std::floor(value), 0.0, double{MAX_CHANNEL});
  };
  return Convolved(
      image, kernel, kw, kh,
      [&](std::span<const float> sums, const auto& eachTerm, std::span<std::uint8_t> out) {
        for (std::size_t i = 0; i < sums.size(); ++i) {
          int value = ToChannel(sums[i]);
          // A float sum that overflowed says nothing of the true one, which finite weights keep
          // well within a double.
          if (bounded && std::isfinite(sums[i]) &&
              truncated(sums[i] - error) == truncated(sums[i] + error)) {
            out[i] = static_cast<std::uint8_t>(value);
            continue;
          }
          ExactSum sum;
          eachTerm([&](float weight, std::span<const float> channels) {
            sum.Add(static_cast<double>(weight) * channels[i]);
          });
          while (value < MAX_CHANNEL && sum.AtLeast(value + 1)) ++value;
          while (value > 0 && !sum.AtLeast(value)) --value;
          out[i] = static_cast<std::uint8_t>(value);
        }
      });
}

BitmapW blur(BitmapW& image, std::string_view p) {
  image.Commit();
  if (p == "simple") return ConvolveWhole(image, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 9, 1, 1);

  const Kernel gaussian = {
      {1, 4, 7, 4, 1}, {4, 16, 26, 16, 4}, {7, 26, 41, 26, 7}, {4, 16, 26, 16, 4}, {1, 4, 7, 4, 1}};
  return ConvolveWhole(image, gaussian, 273, 2, 2);
}

BitmapW sharpen(const BitmapW& image) {
  return ConvolveWhole(image, {{0, -1, 0}, {-1, 9, -1}, {0, -1, 0}}, 5, 1, 1);
}

}  // namespace Imaging::Effects
