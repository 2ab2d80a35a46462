#pragma once

#include "engine/graphics/shape.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// What an object hands down to its own widgets and to everything below it.
struct Scope {
  bool visible = true;
  bool takesInput = true;
  /// Higher orders are drawn later; within one, parents come before children, in tree order.
  int order = 0;
  Color tint = WHITE;
  /// Scales the object about its middle to the eye, but not to the touch or to layout.
  float drawnScale = 1;
  /// If set, drawing and touches stay inside the object's rectangle, rounded by this radius.
  std::optional<float> clipRadius;
};

/// What a widget draws with. It applies the tint and clipping of the objects above.
class Painter {
 public:
  Painter(DrawList& list, const Placement& placement, Color tint, int clip)
      : _list(&list), _placement(placement), _tint(tint), _clip(clip) {}

  /// The object's rectangle, about its pivot.
  const Rect& Bounds() const { return _placement.rect; }
  /// From the object's units to screen pixels.
  const Affine& ToScreen() const { return _placement.toScreen; }

  void Draw(Shape shape);

 private:
  DrawList* _list;
  Placement _placement;
  Color _tint;
  int _clip;
};

/// A component that takes part in layout, drawing or hit testing. There is nothing to mark as
/// changed: a widget describes itself every frame, and the window draws if the description differs.
class Widget : public Component {
 public:
  /// A touchable widget catches the touches inside its object's rectangle, which then go to the
  /// nearest handler on or above that object and to nothing behind it. Only controls start so.
  bool IsTouchable() const { return _touchable; }
  void SetTouchable(bool touchable) { _touchable = touchable; }

  /// Sets sizes and positions; called before its object's children are arranged, and again after.
  virtual void Arrange() {}
  /// Changes what its object hands down. Unlike the others, it is called while disabled too.
  virtual void Affect(Scope& /*scope*/) const {}
  virtual void Draw(Painter& /*painter*/) {}

 private:
  bool _touchable = false;
};

}  // namespace Engine
