/*
 * Turns a drawn item into a triangle mesh by cutting its polygons against nested clip regions and
 * then colouring the corners that result. The constructor prepares the regions once; `Triangulate`
 * sends the pieces of the item's figure through `AddClipped`, which follows the chain of regions
 * outwards and hands what is left to `AddFan`. `Shade` runs last because it works from final
 * positions, so corners made by cutting need no values carried over. Cutting relies on convex
 * polygons whose corners run counter-clockwise.
 */
#include "engine/graphics/tessellator.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Engine {
namespace {

using Polygon = Figure::Polygon;

/// The direction of a shorter edge, in pixels, is mostly rounding error.
constexpr float SHORTEST_EDGE = 0.05F;

// Walks the outline once and cuts it at a line. A corner exactly on the line is kept, and its zero
// product adds no crossing, so it is not doubled. Sides of 3 and -1 put the crossing at 3 / (3 +
// 1) = 0.75 of the way.
Polygon KeepLeftOf(const Polygon& polygon, Vec2 start, Vec2 direction) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromSide = Cross(direction, from - start);
    const float toSide = Cross(direction, to - start);
    if (fromSide >= 0) kept.push_back(from);
    if (fromSide * toSide < 0) kept.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

/// What `piece` shares with `cutter`. Corners of `piece` that remain are not disturbed, so pieces
/// that met without a gap still do.
Polygon Intersect(Polygon piece, const Polygon& cutter) {
  int edges = 0;
  for (std::size_t i = 0; i < cutter.size() && !piece.empty(); ++i) {
    const Vec2 edge = cutter[(i + 1) % cutter.size()] - cutter[i];
    if (edge.SquaredLength() < SHORTEST_EDGE * SHORTEST_EDGE) continue;
    ++edges;
    const auto isInside = [&](Vec2 point) { return Cross(edge, point - cutter[i]) >= 0; };
    if (!std::ranges::all_of(piece, isInside)) piece = KeepLeftOf(piece, cutter[i], edge);
  }
  // Fewer than three usable edges enclose no area; without this, a cutter shrunk to a point would
  // return the whole piece.
  return edges >= 3 ? piece : Polygon{};
}

Rect BoundsOf(const Polygon& polygon) {
  Vec2 min = polygon.front();
  Vec2 max = min;
  for (const Vec2 point : polygon) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  return Rect::Between(min, max);
}

Color ColorAt(const CornerColors& colors, Vec2 fraction) {
  const auto& [lowerLeft, upperLeft, upperRight, lowerRight] = colors;
  return Lerp(Lerp(lowerLeft, lowerRight, fraction.x), Lerp(upperLeft, upperRight, fraction.x),
              fraction.y);
}

}  // namespace

Tessellator::Tessellator(std::span<const DrawList::Clip> clips) {
  for (const DrawList::Clip& clip : clips) {
    // An entry is added even when there is no figure, so that clip numbers still index this list.
    Region& region = _regions.emplace_back(Region{Figure::Of(clip.outline), clip.outer});
    if (!region.figure) continue;
    region.pieces = region.figure->Pieces();
    std::ranges::transform(region.pieces, std::back_inserter(region.bounds), BoundsOf);
  }
}

const Mesh& Tessellator::Triangulate(const DrawList::Item& item) {
  _mesh.vertices.clear();
  _mesh.indices.clear();
  if (const auto figure = Figure::Of(item.shape.outline, item.shape.border)) {
    for (const Polygon& piece : figure->Pieces()) AddClipped(piece, item.clip);
    Shade(item, *figure);
  }
  return _mesh;
}

void Tessellator::AddClipped(const Polygon& polygon, int clip) {
  if (polygon.size() < 3) return;
  if (clip == DrawList::NO_CLIP) {
    AddFan(polygon);
    return;
  }

  const Region& region = RegionAt(clip);
  if (!region.figure) return;
  if (std::ranges::all_of(polygon, [&](Vec2 point) { return region.figure->Encloses(point); })) {
    AddClipped(polygon, region.outer);
    return;
  }
  const Rect bounds = BoundsOf(polygon);
  for (std::size_t i = 0; i < region.pieces.size(); ++i) {
    if (bounds.Overlaps(region.bounds[i])) {
      // The region's piece is cut by the polygon, not the other way round. An empty result ends at
      // the size check of the next call.
      AddClipped(Intersect(region.pieces[i], polygon), region.outer);
    }
  }
}

void Tessellator::AddFan(const Polygon& polygon) {
  const auto first = static_cast<int>(_mesh.vertices.size());
  // A repeated corner makes a triangle without area, which SDL's software renderer mistakes for
  // half of a rectangle.
  Vec2 previous = polygon.back();
  // Starting from the last corner also drops a first corner that equals it.
  for (const Vec2 point : polygon) {
    if (std::exchange(previous, point) != point) _mesh.vertices.push_back({.position = point});
  }
  // Four corners added after ten others give (10, 11, 12) and (10, 12, 13); fewer than three give
  // no triangle.
  for (int i = first + 2; i < static_cast<int>(_mesh.vertices.size()); ++i) {
    _mesh.indices.insert(_mesh.indices.end(), {first, i - 1, i});
  }
}

void Tessellator::Shade(const DrawList::Item& item, const Figure& figure) {
  const Shape& shape = item.shape;
  const bool isSolid = shape.colors == Solid(shape.colors[0]);
  for (Vertex& vertex : _mesh.vertices) {
    const Vec2 fraction = figure.FractionAt(vertex.position);
    vertex.picturePoint = shape.crop.PointAt(fraction);
    vertex.color = isSolid ? shape.colors[0] : ColorAt(shape.colors, fraction);
    vertex.color.a *= figure.CoverageAt(vertex.position);
    // Fades multiply: coverage of 0.5 in the figure and 0.5 in one region leaves a quarter of the
    // alpha.
    for (int clip = item.clip; clip != DrawList::NO_CLIP; clip = RegionAt(clip).outer) {
      const std::optional<Figure>& edge = RegionAt(clip).figure;
      vertex.color.a *= edge ? edge->CoverageAt(vertex.position) : 0;
    }
  }
}

}  // namespace Engine
