#pragma once

#include "engine/graphics/shape.h"

namespace Engine {

/// Chooses how many pixels to a unit text or a drawing is rendered with: exactly as many as it is
/// shown with while that holds still, and a stand-in that seldom changes while it is animated.
class RenderScale {
 public:
  /// Call once for each frame in which the content is drawn.
  float Follow(const Affine& toScreen);

 private:
  float _shown = 0;
  float _rendered = 0;
};

/// If the shape shows its picture upright at about the picture's own size, moves it onto whole
/// pixels so that the picture is not smeared.
void SnapToPixels(Shape& shape);

}  // namespace Engine
