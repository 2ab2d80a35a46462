#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace Imaging {

using Point = Engine::Vec2Int;

/// The arithmetic that the filters share.
namespace Util {

float clamp(float val, float min, float max);
float dist(float x1, float x2);

/// Maps `val`, clamped to the source range, linearly onto the destination range.
float normalize(float val, float dmin, float dmax, float smin, float smax);

/// A cubic Bezier curve, which runs backwards: from `C4` at t = 0 to `C1` at t = 1.
struct Bezier {
  static constexpr int TABLE_SIZE = 1024;
  using Table = std::array<int, TABLE_SIZE>;

  Bezier(Point c1, Point c2, Point c3, Point c4) : C1(c1), C2(c2), C3(c3), C4(c4) {}

  static float B1(float t) { return t * t * t; }
  static float B2(float t) { return 3 * t * t * (1 - t); }
  static float B3(float t) { return 3 * t * (1 - t) * (1 - t); }
  static float B4(float t) { return (1 - t) * (1 - t) * (1 - t); }

  Point getPoint(float t) const;

  /// The curve's y at each x, and 0 at an x that no sample reaches. Throws `std::out_of_range` when
  /// the curve leaves the table.
  Table genColorTable() const;

  Point C1;
  Point C2;
  Point C3;
  Point C4;
};

}  // namespace Util
}  // namespace Imaging
