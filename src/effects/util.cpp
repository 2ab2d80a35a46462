#include "effects/util.h"

#include <algorithm>
#include <cmath>

namespace Imaging::Util {

float clamp(float val, float min, float max) { return std::min(max, std::max(min, val)); }

float dist(float x1, float x2) { return std::abs(x2 - x1); }

float normalize(float val, float dmin, float dmax, float smin, float smax) {
  // Dividing last keeps the ends and the middle of the range exact.
  return (dist(dmin, dmax) * (clamp(val, smin, smax) - smin) / dist(smin, smax)) + dmin;
}

Point Bezier::getPoint(float t) const {
  // In single precision throughout, then truncated towards zero.
  const auto along = [&](int Point::* axis) {
    const float value =
        (C1.*axis * B1(t)) + (C2.*axis * B2(t)) + (C3.*axis * B3(t)) + (C4.*axis * B4(t));
    return static_cast<int>(value);
  };
  return {along(&Point::x), along(&Point::y)};
}

Bezier::Table Bezier::genColorTable() const {
  Table table{};
  for (int i = 0; i < TABLE_SIZE; ++i) {
    const Point point = getPoint(static_cast<float>(i) / TABLE_SIZE);
    table.at(static_cast<std::size_t>(point.x)) = point.y;
  }
  return table;
}

}  // namespace Imaging::Util
