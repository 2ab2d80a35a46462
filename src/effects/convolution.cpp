#include <algorithm>
#include <stdexcept>

#include "effects/effects.h"
#include "effects/pixel_loops.h"

namespace Imaging::Effects {
namespace {

/// Added to each sum before it is truncated. The weights are fractions that floats hold only
/// nearly, and a float sum over a 5 x 5 kernel strays from the true sum by less than half of this;
/// the true sums of the blur and sharpen kernels are whole or at least a 273rd from a whole number.
constexpr float SUM_ALLOWANCE = 1.0F / 2048;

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

void AddWeighted(std::span<float> sums, std::span<const float> channels, float weight) {
  for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += weight * channels[i];
}

Kernel Divided(Kernel kernel, float divisor) {
  for (std::vector<float>& column : kernel) {
    for (float& weight : column) weight /= divisor;
  }
  return kernel;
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

  RowCache rows(image.Texture().Pixels(), kw, kh);
  BitmapW result = image.Clone();
  Engine::Bitmap& out = result.Texture().Edit();
  std::vector<float> sums(CHANNELS * out.Width());
  for (int row = 0; row < out.Height(); ++row) {
    std::ranges::fill(sums, 0.0F);
    for (int dy = -kh; dy <= kh; ++dy) {
      const int neighbour = row - dy;
      if (neighbour < 0 || neighbour >= out.Height()) continue;
      for (int dx = -kw; dx <= kw; ++dx) {
        const float weight = kernel[dx + kw][dy + kh];
        if (weight != 0) AddWeighted(sums, rows.Get(neighbour, dx), weight);
      }
    }
    std::ranges::transform(sums, ChannelsOf(out, row).begin(),
                           [](float sum) { return ToChannel(sum + SUM_ALLOWANCE); });
  }
  result.Commit();
  return result;
}

BitmapW blur(BitmapW& image, std::string_view p) {
  image.Commit();
  if (p == "simple") return convolve(image, Divided({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 9), 1, 1);

  const Kernel gaussian = {
      {1, 4, 7, 4, 1}, {4, 16, 26, 16, 4}, {7, 26, 41, 26, 7}, {4, 16, 26, 16, 4}, {1, 4, 7, 4, 1}};
  return convolve(image, Divided(gaussian, 273), 2, 2);
}

BitmapW sharpen(const BitmapW& image) {
  return convolve(image, {{0, -0.2F, 0}, {-0.2F, 1.8F, -0.2F}, {0, -0.2F, 0}}, 1, 1);
}

}  // namespace Imaging::Effects
