#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/figure.h"

namespace Engine {

/// A corner of a triangle. The position is in screen pixels; `picturePoint` is in fractions of the
/// shape's picture, from its lower left.
struct Vertex {
  Vec2 position;
  Vec2 picturePoint;
  Color color;
};

/// Triangles, three indices each.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

/// Cuts shapes into triangles. A curved or slanted edge gets a fringe one pixel wide that fades
/// out, and clipping is done on the triangles too, so edges are smooth at any size and angle with
/// nothing asked of the graphics driver but blending.
class Tessellator {
 public:
  /// Takes the outlines that `DrawList::Item::clip` refers to.
  explicit Tessellator(std::span<const DrawList::Clip> clips);

  /// The mesh is valid until the next call.
  const Mesh& Triangulate(const DrawList::Item& item);

 private:
  struct Region {
    std::optional<Figure> figure;
    int outer = DrawList::NO_CLIP;
    std::vector<Figure::Polygon> pieces;
    std::vector<Rect> bounds;
  };

  const Region& RegionAt(int clip) const { return _regions[static_cast<std::size_t>(clip)]; }
  void AddClipped(const Figure::Polygon& polygon, int clip);
  void AddFan(const Figure::Polygon& polygon);
  void Shade(const DrawList::Item& item, const Figure& figure);

  std::vector<Region> _regions;
  Mesh _mesh;
};

}  // namespace Engine
