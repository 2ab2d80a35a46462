#pragma once

#include "engine/math/geometry.h"

namespace Engine {

/// What a finger, or the mouse, has just done. All in screen pixels.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  /// The movement in this frame; as a drag begins, the movement since the press.
  Vec2 delta;
  Vec2 pressPosition;
};

// A component implements these to hear of touches. An event goes to the enabled handlers of the
// nearest object that has any, starting from the frontmost touchable one and going up the tree.

/// Hears of a finger that comes down and lifts on its object without starting a drag.
class IClickHandler {
 public:
  virtual ~IClickHandler() = default;

  /// True while lifting the finger would be a click.
  virtual void OnPressChanged(bool /*pressed*/) {}
  virtual void OnClick(const PointerEvent& event) = 0;
};

/// Hears of a finger that moves after coming down on its object.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;

  /// The finger has come down.
  virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  /// Also when the touch is cancelled.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// Takes the mouse wheel, which is otherwise a pinch, while the pointer is over its object.
class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;

  virtual void OnWheel(float notches) = 0;
};

}  // namespace Engine
