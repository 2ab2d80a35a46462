/*
 * Keeps pictures sharp in two steps: `Follow` picks the scale to render at, and `SnapToPixels`
 * lines the outcome up with the screen's pixels.
 */
#include "engine/widgets/sharpness.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/screen.h"

namespace Engine {
namespace {

constexpr float MOST_MAGNIFICATION = 1.2F;
constexpr float LEAST_SCALE = 0.1F;
constexpr float STILL_TOLERANCE = 1e-5F;
constexpr float SNAP_TOLERANCE = 1.01F;  ///< In pixels.

bool IsAbout(float a, float b) { return std::abs(a - b) <= STILL_TOLERANCE * b; }

}  // namespace

// A popup growing from 0.1 to 2 at a screen scale of 2 is rendered at 2 from its first frame, and
// shrinking keeps the old scale until it holds still.
float RenderScale::Follow(const Affine& toScreen) {
  const Vec2 scale = toScreen.Scale();
  const float shown = std::max({scale.x, scale.y, LEAST_SCALE});
  if (IsAbout(std::exchange(_shown, shown), shown)) {
    if (!IsAbout(_rendered, shown)) _rendered = shown;
  } else if (shown > _rendered * MOST_MAGNIFICATION) {
    // What grows is usually on its way to its ordinary size.
    _rendered = std::max(shown, Screen::Scale());
  }
  return _rendered;
}

void SnapToPixels(Shape& shape) {
  auto& [toScreen, rect, radius] = shape.outline;
  const Vec2 pixels = shape.picture->Size().ToVec2() * shape.crop.Size();
  const Vec2 error = toScreen.MapVector(rect.Size()) - pixels;
  if (!toScreen.IsUpright() || std::max(std::abs(error.x), std::abs(error.y)) > SNAP_TOLERANCE) {
    return;
  }
  const Vec2 corner = toScreen.MapPoint(rect.Center()) - pixels / 2;
  rect = Rect::At({std::round(corner.x), std::round(corner.y)}, pixels);
  // The outline is in pixels from here on, so lengths in units are converted before the transform
  // they need is cleared.
  radius *= toScreen.xAxis.x;
  shape.border *= toScreen.xAxis.x;
  toScreen = {};
}

}  // namespace Engine
