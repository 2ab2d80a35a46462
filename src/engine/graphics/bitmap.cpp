/*
 * Fills, inspects and halves blocks of pixels; Halved hands each two-by-two block to Mean.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// Weighs the colours by their alpha, so that transparent pixels do not darken an edge.
Pixel Mean(Pixel p, Pixel q, Pixel s, Pixel t) {
  const int alpha = p.a + q.a + s.a + t.a;
  const bool sameAlpha = p.a == q.a && p.a == s.a && p.a == t.a;
  const auto mean = [&](int a, int b, int c, int d) {
    // Equal alphas need no weights, and this branch also keeps four fully transparent pixels from
    // dividing by zero. If the alphas differ, their sum is above zero. One opaque pixel of red 200
    // beside three transparent ones gives 200, not 50.
    return static_cast<std::uint8_t>(sameAlpha ? (a + b + c + d + 2) / 4
                                               : (a * p.a + b * q.a + c * s.a + d * t.a) / alpha);
  };
  return {mean(p.r, q.r, s.r, t.r), mean(p.g, q.g, s.g, t.g), mean(p.b, q.b, s.b, t.b),
          static_cast<std::uint8_t>((alpha + 2) / 4)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("A bitmap cannot have a negative size.");
  // The index just past the last row is the pixel count. The sizes must be checked first, as a
  // negative one would turn into a huge count.
  _pixels.assign(IndexOf(0, height), fill);
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const {
  Bitmap half((_width + 1) / 2, (_height + 1) / 2);
  for (int row = 0; row < half._height; ++row) {
    const int top = row * 2;
    // An odd last row or column is paired with itself: a height of 5 gives 3 rows, the last made
    // from row 4 twice.
    const int bottom = std::min(top + 1, _height - 1);
    for (int column = 0; column < half._width; ++column) {
      const int left = column * 2;
      const int right = std::min(left + 1, _width - 1);
      half.At(column, row) =
          Mean(At(left, top), At(right, top), At(left, bottom), At(right, bottom));
    }
  }
  return half;
}

}  // namespace Engine
