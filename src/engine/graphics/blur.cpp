/*
 * Blurs a bitmap by shrinking it until the radius is small, then weighing each pixel with its
 * neighbours along one axis at a time. Blurred drives the halving and applies BlurRowsIntoColumns
 * twice with the weights of GaussianWeights; the second pass also undoes the swap of axes.
 */
#include "engine/graphics/blur.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace Engine {
namespace {

/// The source is halved until the radius is at most this, which still stretches smoothly.
constexpr float LARGEST_DIRECT_RADIUS = 4;
constexpr float DEVIATIONS_COVERED = 2.5F;

std::vector<float> GaussianWeights(float radius) {
  // A radius of 4 reaches 10 pixels to each side, which makes 21 weights; the count is always odd,
  // with the centre in the middle.
  const int reach = static_cast<int>(std::ceil(radius * DEVIATIONS_COVERED));
  std::vector<float> weights;
  for (int offset = -reach; offset <= reach; ++offset) {
    const float deviations = static_cast<float>(offset) / radius;
    weights.push_back(std::exp(-deviations * deviations / 2));
  }
  const float total = std::reduce(weights.begin(), weights.end());
  // The weights then add up to 1, so an even area keeps its colour.
  for (float& weight : weights) weight /= total;
  return weights;
}

/// Blurs along the rows and writes them out as columns, so two calls blur both ways.
Bitmap BlurRowsIntoColumns(const Bitmap& source, const std::vector<float>& weights) {
  const int reach = static_cast<int>(weights.size() / 2);
  Bitmap result(source.Height(), source.Width());
  std::vector<Color> padded;
  for (int line = 0; line < source.Height(); ++line) {
    padded.clear();
    for (int along = -reach; along < source.Width() + reach; ++along) {
      // Pixels beyond the edge repeat the edge pixel. This needs a width of at least 1, which
      // Blurred ensures by returning empty bitmaps early.
      padded.push_back(Color::Of(source.At(std::clamp(along, 0, source.Width() - 1), line)));
    }
    for (int along = 0; along < source.Width(); ++along) {
      result.At(line, along) =
          std::inner_product(weights.begin(), weights.end(), padded.begin() + along, TRANSPARENT,
                             std::plus{}, [](float weight, Color color) { return color * weight; })
              .ToPixel();
    }
  }
  return result;
}

}  // namespace

Bitmap Blurred(Bitmap source, float radius) {
  if (radius <= 0 || source.Pixels().empty()) return source;
  // Each halving doubles what a pixel covers: a radius of 10 becomes 5, then 2.5, at a quarter of
  // the width.
  while (radius > LARGEST_DIRECT_RADIUS) {
    source = source.Halved();
    radius /= 2;
  }
  const std::vector<float> weights = GaussianWeights(radius);
  return BlurRowsIntoColumns(BlurRowsIntoColumns(source, weights), weights);
}

}  // namespace Engine
