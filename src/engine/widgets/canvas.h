#pragma once

#include <optional>

#include "engine/widgets/widget.h"

namespace Engine {

/// Makes its object a layer of the screen. While it is disabled, the object and all below it are
/// neither drawn nor touched, though they stay active. Objects need no canvas to be drawn.
class Canvas : public Widget {
 public:
  /// Without an order it is drawn in its place in the tree. See `Scope::order`.
  explicit Canvas(std::optional<int> order = {}) : _order(order) {}

  bool TakesInput() const { return _takesInput; }
  void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

  void Affect(Scope& scope) const override;

 private:
  std::optional<int> _order;
  bool _takesInput = true;
};

/// Fades its object and all below it together. Fading does not change what can be touched.
class Group : public Widget {
 public:
  explicit Group(float alpha = 1) : _alpha(alpha) {}

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

  void Affect(Scope& scope) const override;

 private:
  float _alpha;
};

/// Keeps what its object and all below it draw, and where they can be touched, inside the object's
/// rectangle.
class Clip : public Widget {
 public:
  explicit Clip(float radius = 0) : _radius(radius) {}

  void Affect(Scope& scope) const override;

 private:
  float _radius;
};

}  // namespace Engine
