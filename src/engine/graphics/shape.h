#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/texture.h"

namespace Engine {

/// A rectangle with rounded corners, somewhere on the screen.
struct Outline {
  /// From the units of `rect` and `radius` to screen pixels.
  Affine toScreen;
  Rect rect;

  /// Anything over half the shorter side gives a pill, or a disc.
  float radius = 0;

  bool operator==(const Outline&) const = default;
};

/// Colours for the lower-left, upper-left, upper-right and lower-right corners of a rectangle.
using CornerColors = std::array<Color, 4>;

constexpr CornerColors Solid(Color color) { return {color, color, color, color}; }

/// The one thing that can be drawn: an outline filled with colour, or with a tinted picture.
struct Shape {
  Outline outline;
  CornerColors colors = Solid(WHITE);

  /// When above 0, only a band this wide is drawn, inside the outline.
  float border = 0;

  std::shared_ptr<const Bitmap> picture;

  /// The part of the picture that is stretched over the outline, in fractions from its lower left.
  Rect crop{0, 0, 1, 1};
  TextureFilter filter = TextureFilter::Bilinear;

  bool operator==(const Shape&) const = default;
};

/// Everything that one frame shows, back to front. Two lists that compare equal give the same
/// pixels, which is how a frame in which nothing changed is known and skipped.
struct DrawList {
  static constexpr int NO_CLIP = -1;

  /// An outline that drawing stays inside, and the index of the next one around it.
  struct Clip {
    Outline outline;
    int outer = NO_CLIP;

    bool operator==(const Clip&) const = default;
  };

  struct Item {
    Shape shape;
    int clip = NO_CLIP;

    bool operator==(const Item&) const = default;
  };

  Vec2Int size;
  std::vector<Clip> clips;
  std::vector<Item> items;

  bool operator==(const DrawList&) const = default;
};

}  // namespace Engine
