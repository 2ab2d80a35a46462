/*
 * Replaces a small disc of one colour by a square that carries a picture of it. DiscStamps::For
 * tests the shape, gets the picture for its rounded diameter from the map, calling RenderDisc on
 * first use, and fits the square to the exact size.
 */
#include "engine/graphics/disc_stamps.h"

#include <cmath>

#include "engine/graphics/bitmap.h"

namespace Engine {
namespace {

// In pixels.
constexpr float SMALLEST = 8;
constexpr float LARGEST = 64;
constexpr float HALF_PIXEL = 0.5F;
/// Room on each side for the edge to fade out in.
constexpr int RIM = 1;

std::shared_ptr<const Bitmap> RenderDisc(int diameter) {
  const int side = diameter + 2 * RIM;
  // Pixels are measured at whole coordinates, so a side of 10 has its middle at 4.5.
  const Vec2 middle = Vec2Int{side - 1, side - 1}.ToVec2() / 2;
  const float radius = static_cast<float>(diameter) / 2;
  auto bitmap = std::make_shared<Bitmap>(side, side);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const float depth = radius - Distance(Vec2Int{column, row}.ToVec2(), middle);
      // The edge fades over one pixel: alpha is a half on the circle itself and zero half a pixel
      // outside it.
      bitmap->At(column, row) = WHITE.WithAlpha(Clamp01(depth + HALF_PIXEL)).ToPixel();
    }
  }
  return bitmap;
}

}  // namespace

std::optional<Shape> DiscStamps::For(const Shape& shape) {
  const auto& [toScreen, rect, radius] = shape.outline;
  const Vec2 size = rect.Size() * toScreen.Scale();
  const bool isPlain =
      !shape.picture && shape.border == 0 && shape.colors == Solid(shape.colors[0]);
  // The rounding must take up the whole side. It is compared in the shape's own units, the sides
  // in pixels.
  const bool isDisc = std::abs(size.x - size.y) < HALF_PIXEL && 2 * radius >= rect.Size().x;
  if (!isPlain || !isDisc || size.x < SMALLEST || size.x > LARGEST) return std::nullopt;

  const auto diameter = static_cast<int>(std::lround(size.x));
  // A new diameter gets an empty pointer here, which the next line fills.
  auto& picture = _byDiameter[diameter];
  if (!picture) picture = RenderDisc(diameter);

  // Makes up for the rounded diameter, rim included: a disc of 20.4 pixels uses the 22-pixel
  // picture for 20, drawn 22.44 wide.
  const Vec2 square = picture->Size().ToVec2() * (size.x / static_cast<float>(diameter));
  return Shape{.outline = {.toScreen = {.origin = toScreen.MapPoint(rect.Center())},
                           .rect = Rect::At(-square / 2, square)},
               .colors = shape.colors,
               .picture = picture};
}

}  // namespace Engine
