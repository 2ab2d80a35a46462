/*
 * Turns anchors, offsets, pivot, rotation and scale into rectangles and screen positions, and back
 * again. The layout setters solve for two stored values, a position and the size beyond the
 * anchors' span, and every reading derives the rest from the parent, climbing to the outermost
 * transform. Where a mapping to the screen cannot be inverted, a query gives false or zero and a
 * move does nothing.
 */
#include "engine/scene/transform.h"

#include "engine/display/screen.h"

namespace Engine {
namespace {

/// Layout runs every frame. Were it to apply its own rounding errors, the screen would never be
/// still.
constexpr float NEGLIGIBLE = 0.005F;

}  // namespace

bool Placement::Contains(Vec2 screenPoint) const {
  const auto fromScreen = toScreen.Inverse();
  return fromScreen && rect.Contains(fromScreen->MapPoint(screenPoint));
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
}

void Transform::SetPivot(Vec2 pivot) {
  // Must use the old pivot, so it comes first. With an extra size of 100, going from pivot 0.5 to
  // 0 lowers the position by 50, which is just what OffsetMin no longer subtracts.
  _position += _extraSize * (pivot - _pivot);
  _pivot = pivot;
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  _extraSize = max - min;
  _position = min + _extraSize * _pivot;
}

void Transform::SetSize(Vec2 size) {
  // In a parent 400 wide, a width of 300 is stored as -100 with anchors at 0 and 1, and as 300
  // with both at 0.5.
  _extraSize = size - ParentRect().Size() * (_anchorMax - _anchorMin);
}

void Transform::SetLength(Axis axis, float length) {
  if (Stretches(axis)) {
    const bool keepsTop = axis == Axis::Vertical;
    // Read before the anchors are joined, since it depends on them. If it fills a parent 800 high,
    // a length of 200 raises y by 600, and the offsets from the top become -200 and 0.
    Rect rect = RectInParent();
    if (keepsTop) rect.y += rect.height - length;
    (keepsTop ? rect.height : rect.width) = length;
    _anchorMin[axis] = _anchorMax[axis] = keepsTop ? _anchorMax.y : _anchorMin.x;
    SetRectInParent(rect);
    return;
  }
  const float growth = length - _extraSize[axis];
  if (std::abs(growth) < NEGLIGIBLE) return;
  _extraSize[axis] = length;
  // Holds still the point that matches the anchor: with anchor 1, pivot 0.5 and a growth of 100
  // the position drops by 50, so the top edge stays.
  _position[axis] += growth * (_pivot[axis] - _anchorMin[axis]);
}

Rect Transform::RectInParent() const {
  const Rect parent = ParentRect();
  return Rect::Between(parent.PointAt(_anchorMin) + OffsetMin(),
                       parent.PointAt(_anchorMax) + OffsetMax());
}

void Transform::SetRectInParent(const Rect& rect) {
  const Rect parent = ParentRect();
  const Vec2 min = rect.Min() - parent.PointAt(_anchorMin);
  const Vec2 max = rect.Max() - parent.PointAt(_anchorMax);
  if (Distance(min, OffsetMin()) + Distance(max, OffsetMax()) > NEGLIGIBLE) SetOffsets(min, max);
}

void Transform::SetWorldPosition(Vec2 position) {
  if (const auto toParent = ParentPlacement().toScreen.Inverse()) {
    SetLocalPosition(toParent->MapPoint(position));
  }
}

void Transform::Translate(Vec2 pixels) {
  float degrees = 0;
  for (const Transform* turned = this; turned; turned = turned->_parentTransform) {
    // Only turns are summed, not scales, so the vector keeps its length in pixels. Turned by 90
    // degrees under an unturned parent of scale 2, (10, 0) becomes (0, 10) on the screen and adds
    // (0, 5) to the position.
    degrees += turned->_rotation;
  }
  if (const auto toParent = ParentPlacement().toScreen.Inverse()) {
    _position += toParent->MapVector(Affine::Of({}, degrees, {1, 1}).MapVector(pixels));
  }
}

Placement Transform::PlacementIn(const Placement& parent) const {
  return {parent.toScreen * Affine::Of(PositionIn(parent.rect), _rotation, _scale),
          RectOfSize(SizeIn(parent.rect))};
}

Vec2 Transform::ToLocal(Vec2 screenPoint) const {
  const auto fromScreen = WorldPlacement().toScreen.Inverse();
  return fromScreen ? fromScreen->MapPoint(screenPoint) : Vec2{};
}

Rect Transform::ParentRect() const {
  // The outermost parent has its origin in the screen's lower-left corner, not at a pivot.
  return _parentTransform ? _parentTransform->LocalRect() : Rect::At({}, Screen::DesignSize());
}

Placement Transform::ParentPlacement() const {
  if (_parentTransform) return _parentTransform->WorldPlacement();
  return {Affine::Of({}, 0, {Screen::Scale(), Screen::Scale()}), ParentRect()};
}

Vec2 Transform::SizeIn(const Rect& parent) const {
  return parent.Size() * (_anchorMax - _anchorMin) + _extraSize;
}

Vec2 Transform::PositionIn(const Rect& parent) const {
  return parent.PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot) + _position;
}

}  // namespace Engine
