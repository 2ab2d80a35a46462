#pragma once

#include "engine/widgets/widget.h"

namespace Engine {

/// Arranges every active object, hidden or not. It happens each frame before drawing; call it to
/// read the outcome sooner.
void UpdateLayout();

/// Lines up its object's active children, left to right or top to bottom. A child keeps its size in
/// each direction in which it has a fixed one (`Place`, `Dock`). One that stretches across the line
/// fills its breadth, and those that stretch along it share what length is left.
class Stack : public Widget {
 public:
  Stack(Axis axis, float spacing) : _axis(axis), _spacing(spacing) {}

  Stack& SetPadding(Insets padding);
  /// Where the children go when there is room to spare; at first `Anchor::CENTER`.
  Stack& SetAlignment(Vec2 alignment);
  /// Makes its own object exactly as long as the line.
  Stack& HugContent();

  void Arrange() override;

 private:
  Axis _axis;
  float _spacing;
  Insets _padding;
  Vec2 _alignment = Anchor::CENTER;
  bool _hugs = false;
};

/// A stack from left to right.
class Row : public Stack {
 public:
  explicit Row(float spacing = 0) : Stack(Axis::Horizontal, spacing) {}
};

/// A stack from top to bottom.
class Column : public Stack {
 public:
  explicit Column(float spacing = 0) : Stack(Axis::Vertical, spacing) {}
};

/// Makes its object the largest rectangle of given proportions that fits into its parent.
class AspectFit : public Widget {
 public:
  /// `aspect` is width over height.
  explicit AspectFit(float aspect, Vec2 alignment = Anchor::CENTER)
      : _aspect(aspect), _alignment(alignment) {}

  void SetAspect(float aspect) { _aspect = aspect; }

  void Arrange() override;

 private:
  float _aspect;
  Vec2 _alignment;
};

}  // namespace Engine
