#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/shape.h"

namespace Engine {

/// An outline measured in screen pixels. It knows how much of a pixel it covers, and cuts itself
/// into convex pieces over each of which that coverage changes linearly.
class Figure {
 public:
  /// The corners of a convex polygon, anticlockwise.
  using Polygon = std::vector<Vec2>;

  /// Nothing for an outline without area. See `Shape::border`.
  static std::optional<Figure> Of(const Outline& outline, float border = 0);

  /// From 0 to 1, for a pixel centred on `point`.
  float CoverageAt(Vec2 point) const;

  /// Whether the pixel centred on `point` lies wholly inside the outer edge.
  bool Encloses(Vec2 point) const;

  /// (0, 0) at the outline's lower-left corner and (1, 1) at its upper-right one.
  Vec2 FractionAt(Vec2 point) const;

  std::vector<Polygon> Pieces() const;

 private:
  Figure() = default;

  bool HasFringe() const { return _radius > 0 || _border > 0 || !_toScreen.IsUpright(); }
  float DepthAt(Vec2 point) const;
  Polygon ContourAt(float depth, std::span<const Vec2> arc) const;

  // The figure's own space is centred on it and turned with it, and its unit is one pixel.
  Affine _toScreen;
  Affine _fromScreen;
  Vec2 _halfSize;
  float _radius = 0;
  float _border = 0;
};

}  // namespace Engine
