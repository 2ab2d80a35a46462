/*
 * Combines and compares rectangles through their minimum and maximum corners.
 */
#include "framework/util/rect_util.h"

#include <algorithm>
#include <cmath>

namespace Game::Core::Util::RectUtil {
namespace {

using Engine::Rect;
using Engine::Vec2;

Vec2 Lesser(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }

Vec2 Greater(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Rect BetweenOrZero(Vec2 min, Vec2 max) {
  const Rect rect = Rect::Between(min, max);
  return rect.IsEmpty() ? Rect() : rect;
}

}  // namespace

// Takes the greater minimum and the lesser maximum. For spans 0 to 4 and 6 to 9 that is 6 and 4,
// which have crossed, so the result is zero.
Rect Intersection(const Rect& rc1, const Rect& rc2) {
  return BetweenOrZero(Greater(rc1.Min(), rc2.Min()), Lesser(rc1.Max(), rc2.Max()));
}

// The bounding box of both, with any gap between them: spans 0 to 4 and 6 to 9 give 0 to 9.
Rect Join(const Rect& rc1, const Rect& rc2) {
  return BetweenOrZero(Lesser(rc1.Min(), rc2.Min()), Greater(rc1.Max(), rc2.Max()));
}

// The largest of the four distances decides, and one equal to the tolerance still passes.
bool EqualsTolerance(const Rect& rc1, const Rect& rc2, float tolerance) {
  return std::max({BorderLeft(rc1, rc2), BorderRight(rc1, rc2), BorderTop(rc1, rc2),
                   BorderBottom(rc1, rc2)}) <= tolerance;
}

float BorderLeft(const Rect& rc1, const Rect& rc2) { return std::abs(rc1.x - rc2.x); }

float BorderRight(const Rect& rc1, const Rect& rc2) { return std::abs(rc1.Max().x - rc2.Max().x); }

// The top is the edge with the greater y, as y grows upwards here.
float BorderTop(const Rect& rc1, const Rect& rc2) { return std::abs(rc1.Max().y - rc2.Max().y); }

float BorderBottom(const Rect& rc1, const Rect& rc2) { return std::abs(rc1.y - rc2.y); }

}  // namespace Game::Core::Util::RectUtil
