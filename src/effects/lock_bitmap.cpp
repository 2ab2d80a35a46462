/*
 * Treats a flat run of bytes as rows of pixels, with reads and writes both finding their place
 * through one bounds check. Call `LockBits` first: until then the width and height are 0, so every
 * coordinate is refused.
 */
#include "effects/lock_bitmap.h"

#include <fmt/core.h>

#include <array>
#include <climits>
#include <stdexcept>

namespace Imaging {
namespace {

constexpr int BGRA_DEPTH = 32;
constexpr int BGR_DEPTH = 24;
constexpr int GREY_DEPTH = 8;

}  // namespace

void LockBitmap::LockBits() {
  _width = _source->Width();
  _height = _source->Height();
  _depth = BGRA_DEPTH;
  _pixels.assign(_source->SizeInBytes(), 0);
}

Color LockBitmap::GetPixel(int x, int y) const {
  const std::size_t i = OffsetOf(x, y);
  switch (_depth) {
    case BGRA_DEPTH:
      return {_pixels[i + 3], _pixels[i + 2], _pixels[i + 1], _pixels[i]};
    case BGR_DEPTH:
      return {_pixels[i + 2], _pixels[i + 1], _pixels[i]};
    case GREY_DEPTH:
      return {_pixels[i], _pixels[i], _pixels[i]};
    default:
      return {};
  }
}

void LockBitmap::SetPixel(int x, int y, Color color) {
  const std::size_t i = OffsetOf(x, y);
  if (_depth == BGRA_DEPTH || _depth == BGR_DEPTH || _depth == GREY_DEPTH) {
    // The depth decides how many bytes of this order are stored: four at 32 bits, three at 24,
    // which drops alpha.
    const std::array bytes = {color.b, color.g, color.r, color.a};
    std::copy_n(bytes.begin(), _depth / CHAR_BIT, &_pixels[i]);
  }
}

std::size_t LockBitmap::OffsetOf(int x, int y) const {
  const std::int64_t size = _depth / CHAR_BIT;
  // For a 10 pixels wide, 32-bit buffer, (3, 2) gives (2 x 10 + 3) x 4 = 92. Working in 64 bits
  // keeps large coordinates from overflowing before they are checked.
  const std::int64_t offset = ((std::int64_t{y} * _width) + x) * size;
  // The size test matters because `SetDepth` changes the bytes per pixel without resizing the
  // buffer.
  if (x < 0 || x >= _width || y < 0 || y >= _height || offset + size > std::ssize(_pixels)) {
    throw std::out_of_range(
        fmt::format("Pixel ({}, {}) is outside the {} x {} buffer.", x, y, _width, _height));
  }
  return static_cast<std::size_t>(offset);
}

}  // namespace Imaging
