#pragma once

#include "engine/math/geometry.h"

namespace Engine {

/// Points of a rectangle, as fractions of its size. They serve as anchors, pivots and alignments.
namespace Anchor {
constexpr Vec2 TOP_LEFT{0, 1};
constexpr Vec2 TOP{0.5F, 1};
constexpr Vec2 TOP_RIGHT{1, 1};
constexpr Vec2 LEFT{0, 0.5F};
constexpr Vec2 CENTER{0.5F, 0.5F};
constexpr Vec2 RIGHT{1, 0.5F};
constexpr Vec2 BOTTOM_LEFT{0, 0};
constexpr Vec2 BOTTOM{0.5F, 0};
constexpr Vec2 BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

/// Where a rectangle has ended up.
struct Placement {
  /// From its own units, with its pivot at the origin, to screen pixels.
  Affine toScreen;
  Rect rect;

  bool Contains(Vec2 screenPoint) const;
};

/// The rectangle that every scene object has. Its corners keep set distances from two anchors,
/// points of the parent's rectangle: anchors together give a fixed size, anchors apart stretch with
/// the parent. It is scaled and turned about its pivot. At first it fills its parent, with the
/// pivot in the middle; the outermost one fills the screen.
///
/// Local values are in design units and world values in screen pixels, both with y upwards.
/// Nothing is cached, so every reading is current.
class Transform {
 public:
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() const { return _pivot; }
  /// Leaves the edges where they are.
  void SetPivot(Vec2 pivot);

  /// From the lower-left anchor to the lower-left corner.
  Vec2 OffsetMin() const { return _position - _extraSize * _pivot; }
  /// From the upper-right anchor to the upper-right corner.
  Vec2 OffsetMax() const { return OffsetMin() + _extraSize; }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// The pivot's distance from the matching point between the anchors.
  Vec2 AnchoredPosition() const { return _position; }
  void SetAnchoredPosition(Vec2 position) { _position = position; }

  /// The size before scaling. Setting it leaves the pivot where it is.
  Vec2 Size() const { return SizeIn(ParentRect()); }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  /// Whether its length along `axis` follows the parent's.
  bool Stretches(Axis axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
  /// Fixes its length along `axis`, growing away from the anchor. One that stretched is anchored at
  /// its top or left edge first.
  void SetLength(Axis axis, float length);

  /// The rectangle about its own pivot.
  Rect LocalRect() const { return RectOfSize(Size()); }
  /// The rectangle about the parent's pivot, before scaling and turning.
  Rect RectInParent() const;
  void SetRectInParent(const Rect& rect);

  /// The pivot's distance from the parent's pivot.
  Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec2 position) { _position += position - LocalPosition(); }

  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale) { _scale = scale; }
  void SetLocalScale(float scale) { _scale = {scale, scale}; }

  /// Degrees anticlockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees) { _rotation = degrees; }

  /// Where the pivot is on the screen. It cannot be set under a parent scaled to nothing.
  Vec2 WorldPosition() const { return WorldPlacement().toScreen.origin; }
  void SetWorldPosition(Vec2 position);
  /// Screen pixels to one of its own units.
  Vec2 WorldScale() const { return WorldPlacement().toScreen.Scale(); }
  /// Moves it so many screen pixels along its own axes, as they are turned.
  void Translate(Vec2 pixels);

  Placement WorldPlacement() const { return PlacementIn(ParentPlacement()); }
  /// For a walk down the tree, which already knows the parent's.
  Placement PlacementIn(const Placement& parent) const;

  /// A point of the screen in its own units, about its pivot.
  Vec2 ToLocal(Vec2 screenPoint) const;

 protected:
  Transform() = default;
  ~Transform() = default;

  void SetParentTransform(const Transform& parent) { _parentTransform = &parent; }

 private:
  Rect ParentRect() const;
  Placement ParentPlacement() const;
  Vec2 SizeIn(const Rect& parent) const;
  Vec2 PositionIn(const Rect& parent) const;
  Rect RectOfSize(Vec2 size) const { return Rect::At(-size * _pivot, size); }

  const Transform* _parentTransform = nullptr;
  Vec2 _anchorMin = Anchor::BOTTOM_LEFT;
  Vec2 _anchorMax = Anchor::TOP_RIGHT;
  Vec2 _pivot = Anchor::CENTER;
  Vec2 _position;
  Vec2 _extraSize;  ///< Beyond the distance between the anchors.
  Vec2 _scale{1, 1};
  float _rotation = 0;
};

}  // namespace Engine
