#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/math/geometry.h"

namespace Engine {

/// A block of pixels in memory, laid out as image files have them: row by row from the top left.
/// It is a plain value, so any thread may make one.
class Bitmap {
 public:
  Bitmap() = default;

  /// Throws `std::invalid_argument` for a negative size.
  Bitmap(int width, int height, Pixel fill = {});

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2Int Size() const { return {_width, _height}; }

  /// Unchecked.
  Pixel& At(int column, int row) { return _pixels[IndexOf(column, row)]; }
  Pixel At(int column, int row) const { return _pixels[IndexOf(column, row)]; }

  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }
  int BytesPerRow() const { return _width * static_cast<int>(sizeof(Pixel)); }

  bool IsOpaque() const;

  /// Half as wide and high, rounded up; each pixel is the mean of four.
  Bitmap Halved() const;

  bool operator==(const Bitmap&) const = default;

 private:
  std::size_t IndexOf(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) +
           static_cast<std::size_t>(column);
  }

  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace Engine
