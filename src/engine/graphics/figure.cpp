/*
 * Cuts a rounded rectangle, filled or as a border, into polygons and tells how much of a point it
 * covers. Figure::Of moves the outline into a local frame centred on the rectangle and measured in
 * screen pixels; the other methods work in that frame. DepthAt gives the distance to the edge for
 * the tests on points, while Pieces joins contours from ContourAt, taken at several depths, into
 * bands and an interior.
 */
#include "engine/graphics/figure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr float HALF_PIXEL = 0.5F;

/// How far, in pixels, the straight steps of a corner may stray from the true arc.
constexpr float ARC_TOLERANCE = 0.15F;
constexpr int MAX_ARC_STEPS = 32;

constexpr std::size_t CORNER_COUNT = 4;

/// Directions from +x to +y, finely enough spaced for a corner of this radius.
std::vector<Vec2> QuarterArc(float radius) {
  if (radius <= 0) return {Vec2{}};
  // A step of angle t strays from an arc by about radius * t * t / 8, solved here for t. A radius
  // of 30 gives 0.2, so a quarter turn takes 8 steps.
  const float stepAngle = std::sqrt(8 * ARC_TOLERANCE / radius);
  const int steps = std::clamp(static_cast<int>(std::ceil(PI / 2 / stepAngle)), 1, MAX_ARC_STEPS);
  std::vector<Vec2> arc;
  arc.reserve(static_cast<std::size_t>(steps) + 1);
  for (int step = 0; step < steps; ++step) {
    arc.push_back(Direction(PI / 2 * static_cast<float>(step) / static_cast<float>(steps)));
  }
  // Written out so that the arc ends exactly on the axis, free of rounding.
  arc.push_back({0, 1});
  return arc;
}

// Joins two contours point by point, so both must have the same number of points, as those built
// from one arc have. Coinciding outer points, as at a sharp corner, yield no piece.
void AddBand(std::vector<Figure::Polygon>& pieces, const Figure::Polygon& outer,
             const Figure::Polygon& inner) {
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t next = (i + 1) % outer.size();
    if (outer[i] != outer[next]) pieces.push_back({outer[i], outer[next], inner[next], inner[i]});
  }
}

/// Four caps and the octagon between them: a single fan would be all long slivers, which are slow
/// to fill.
void AddInterior(std::vector<Figure::Polygon>& pieces, const Figure::Polygon& contour) {
  const auto perCorner = static_cast<std::ptrdiff_t>(contour.size() / CORNER_COUNT);
  Figure::Polygon middle;
  for (auto first = contour.begin(); first != contour.end(); first += perCorner) {
    middle.push_back(*first);
    // The octagon takes the first and last point of each corner. A sharp corner has only one,
    // which leaves a plain rectangle, and a cap needs at least three points to have any area.
    if (perCorner > 1) middle.push_back(first[perCorner - 1]);
    if (perCorner > 2) pieces.emplace_back(first, first + perCorner);
  }
  pieces.push_back(std::move(middle));
}

}  // namespace

std::optional<Figure> Figure::Of(const Outline& outline, float border) {
  const Affine& toScreen = outline.toScreen;
  Figure figure;
  // The axes are brought to length 1, so the scale is left out here and goes into the half size,
  // radius and border below. Depths then count in pixels.
  figure._toScreen = {toScreen.xAxis.Normalized(), toScreen.yAxis.Normalized(),
                      toScreen.MapPoint(outline.rect.Center())};
  const auto fromScreen = figure._toScreen.Inverse();
  if (outline.rect.IsEmpty() || !fromScreen) return std::nullopt;

  const Vec2 scale = toScreen.Scale();
  const float leastScale = std::min(scale.x, scale.y);
  figure._fromScreen = *fromScreen;
  figure._halfSize = outline.rect.Size() * scale / 2;
  const float deepest = std::min(figure._halfSize.x, figure._halfSize.y);
  figure._radius = std::clamp(outline.radius * leastScale, 0.0F, deepest);
  // A border that reaches the middle leaves no hole, so it becomes 0, which stands for a filled
  // figure. At 20 by 10 pixels that happens from a width of 5.
  figure._border = border * leastScale < deepest ? border * leastScale : 0;
  return figure;
}

float Figure::CoverageAt(Vec2 point) const {
  if (!HasFringe()) return 1;
  const float depth = DepthAt(point);
  // Inside a border the nearer of its two edges counts. With a width of 3, depth 1 gives 1, while
  // depth 4 lies in the hole and gives -1, which means no coverage.
  const float fromNearestEdge = _border > 0 ? std::min(depth, _border - depth) : depth;
  return Clamp01(fromNearestEdge + HALF_PIXEL);
}

bool Figure::Encloses(Vec2 point) const { return DepthAt(point) >= HALF_PIXEL; }

Vec2 Figure::FractionAt(Vec2 point) const {
  const Vec2 fraction = (_fromScreen.MapPoint(point) + _halfSize) / (_halfSize * 2);
  // Points up to half a pixel outside the rectangle, as the outer band has, are held to its edge.
  return {Clamp01(fraction.x), Clamp01(fraction.y)};
}

std::vector<Figure::Polygon> Figure::Pieces() const {
  const std::vector<Vec2> arc = QuarterArc(_radius);
  std::vector<Polygon> pieces;
  if (!HasFringe()) {
    pieces.push_back(ContourAt(0, arc));
  } else if (_border > 0) {
    // Keeps the two solid contours from crossing in a thin border: at a width of 0.6 both lie at
    // depth 0.3.
    const float solidFrom = std::min(HALF_PIXEL, _border / 2);
    const Polygon outer = ContourAt(solidFrom, arc);
    const Polygon inner = ContourAt(_border - solidFrom, arc);
    AddBand(pieces, ContourAt(-HALF_PIXEL, arc), outer);
    AddBand(pieces, outer, inner);
    AddBand(pieces, inner, ContourAt(_border + HALF_PIXEL, arc));
  } else {
    const Polygon solid = ContourAt(HALF_PIXEL, arc);
    AddBand(pieces, ContourAt(-HALF_PIXEL, arc), solid);
    AddInterior(pieces, solid);
  }

  // A mirroring transform turns the contours' direction round; reversing the points gives the
  // pieces the same winding as without it.
  const bool isMirrored = Cross(_toScreen.xAxis, _toScreen.yAxis) < 0;
  if (isMirrored) std::ranges::for_each(pieces, std::ranges::reverse);
  return pieces;
}

/// The distance to the outer edge: positive inside, negative outside.
float Figure::DepthAt(Vec2 point) const {
  const Vec2 local = _fromScreen.MapPoint(point);
  // Absolute values fold the four quarters into one. Only beyond the arc's centre on both axes
  // does the round corner decide; elsewhere the nearer straight side does.
  const Vec2 pastCentreOfArc =
      Vec2{std::abs(local.x), std::abs(local.y)} - _halfSize + Vec2{_radius, _radius};
  const bool isInCorner = pastCentreOfArc.x > 0 && pastCentreOfArc.y > 0;
  return _radius -
         (isInCorner ? pastCentreOfArc.Length() : std::max(pastCentreOfArc.x, pastCentreOfArc.y));
}

Figure::Polygon Figure::ContourAt(float depth, std::span<const Vec2> arc) const {
  // Going deeper than the middle would turn the contour inside out.
  depth = std::min({depth, _halfSize.x, _halfSize.y});
  // The radius shrinks with depth and grows outside the figure, while a sharp corner stays sharp
  // at any depth.
  const float radius = _radius > 0 ? std::max(_radius - depth, 0.0F) : 0;
  // The arc's centre stays put until the depth passes the radius, then moves inwards: radius 4 at
  // depth 6 gives a sharp corner inset by 6.
  const float inset = _radius > 0 ? std::max(_radius, depth) : depth;
  const Vec2 centreOfArc = _halfSize - Vec2{inset, inset};

  static constexpr std::array<Vec2, CORNER_COUNT> CORNERS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  Polygon contour;
  contour.reserve(CORNER_COUNT * arc.size());
  for (const Vec2 corner : CORNERS) {
    // Mirroring the first corner once reverses the way its arc runs.
    const bool runsBackwards = corner.x != corner.y;
    for (const Vec2 direction : arc) {
      const Vec2 along = runsBackwards ? Vec2{direction.y, direction.x} : direction;
      contour.push_back(_toScreen.MapPoint((centreOfArc + along * radius) * corner));
    }
  }
  return contour;
}

}  // namespace Engine
