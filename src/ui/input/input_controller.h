#pragma once

#include "engine/math/geometry.h"
#include "ui/input/input_core.h"

namespace Veldra::Core::Controllers::InputController {

/// What the player's fingers are doing in this frame, for any component to poll. Positions are in
/// screen pixels. Swipes and zooms are this frame's movement in screen heights, positive to the
/// right, upwards and apart. `InputManager::Controller` gives the current controller.
class InputController : public InputCore {
 public:
  // One finger, unless the input is blocked.
  bool IsTap() const { return _isTap; }
  bool IsTapDown() const { return _isTapDown; }
  /// Not for a press that turned into a gesture.
  bool IsTapUp() const { return _isTapUp; }

  // These ignore the input block.
  bool IsScreenTap() const { return _isScreenTap; }
  bool IsScreenTapDown() const { return _isScreenTapDown; }
  bool IsScreenTapUp() const { return _isScreenTapUp; }
  bool IsMultipleTouch() const { return _isMultipleTouch; }

  /// Zero unless exactly one finger is down.
  Engine::Vec2 TouchPosition() const { return _touchPosition; }
  Engine::Vec2 DeltaTouchPosition() const { return _deltaTouchPosition; }
  /// The last `TouchPosition` there was, which stays after the finger has lifted.
  Engine::Vec2 OldTouchPosition() const { return _oldTouchPosition; }

  // Movement that keeps to one axis.
  float HorizontalSwipe() const { return _horizontalSwipe; }
  float VerticalSwipe() const { return _verticalSwipe; }
  float HorizontalDoubleSwipe() const { return _horizontalDoubleSwipe; }
  float VerticalDoubleSwipe() const { return _verticalDoubleSwipe; }

  // Movement in any direction, unless the input is blocked.
  Engine::Vec2 SwipeVector() const { return _swipeVector; }
  Engine::Vec2 DoubleSwipeVector() const { return _doubleSwipeVector; }
  float Zoom() const { return _zoom; }

  Engine::Vec2 ZoomPoint() const { return _zoomPoint; }
  /// In degrees, anticlockwise.
  float Rotation() const { return _rotation; }

  bool IsSwipe() const { return _isSwipe; }
  bool IsDoubleSwipe() const { return _isDoubleSwiping; }
  bool IsZoom() const { return _isZoom; }
  /// Whether the current press has turned into a drag. A click that ends the press still sees it.
  bool WasAnySwipe() const { return _wasAnySwipe; }

  // Each is raised in every frame in which its reading is true.
  Engine::Event<> OnTapDown;
  Engine::Event<> OnTapUp;
  Engine::Event<> OnScreenTapDown;
  Engine::Event<> OnScreenTapUp;
  Engine::Event<> OnSwipe;
  Engine::Event<> OnDoubleSwipe;
  Engine::Event<> OnZoom;

 protected:
  /// How far a finger may wander and still be a tap, in pixels.
  static constexpr float TAP_TOLERANCE = 20;

  void OnLateUpdate() override;

  virtual bool GetIsTap() = 0;
  virtual bool GetIsTapDown() = 0;
  virtual bool GetIsTapUp() = 0;
  virtual bool GetIsScreenTap() = 0;
  virtual bool GetIsScreenTapDown() = 0;
  virtual bool GetIsScreenTapUp() = 0;
  virtual bool GetIsMultipleTouch() = 0;
  virtual Engine::Vec2 GetDeltaTouchPosition() = 0;
  virtual Engine::Vec2 GetTouchPosition() = 0;
  virtual float GetHorizontalSwipe() = 0;
  virtual float GetVerticalSwipe() = 0;
  virtual float GetHorizontalDoubleSwipe() = 0;
  virtual float GetVerticalDoubleSwipe() = 0;
  virtual float GetZoom() = 0;
  virtual Engine::Vec2 GetZoomPoint() = 0;
  virtual float GetRotation() = 0;
  virtual Engine::Vec2 GetSwipeVector() = 0;
  virtual Engine::Vec2 GetDoubleSwipeVector() = 0;

 private:
  CachedMethodsQueue GetCachedMethodsInfo() override;

  bool GetIsSwipe() const { return _horizontalSwipe != 0 || _verticalSwipe != 0; }
  bool GetIsDoubleSwipe() const { return _horizontalDoubleSwipe != 0 || _verticalDoubleSwipe != 0; }
  bool GetIsZoom() const { return _zoom != 0; }

  Engine::Vec2 _touchPosition;
  Engine::Vec2 _deltaTouchPosition;
  Engine::Vec2 _oldTouchPosition;
  Engine::Vec2 _tapStart;
  Engine::Vec2 _swipeVector;
  Engine::Vec2 _doubleSwipeVector;
  Engine::Vec2 _zoomPoint;
  float _horizontalSwipe = 0;
  float _verticalSwipe = 0;
  float _horizontalDoubleSwipe = 0;
  float _verticalDoubleSwipe = 0;
  float _zoom = 0;
  float _rotation = 0;
  bool _isTap = false;
  bool _isTapDown = false;
  bool _isTapUp = false;
  bool _isScreenTap = false;
  bool _isScreenTapDown = false;
  bool _isScreenTapUp = false;
  bool _isMultipleTouch = false;
  bool _isSwipe = false;
  bool _isDoubleSwiping = false;
  bool _isZoom = false;
  bool _wasAnySwipe = false;
};

}  // namespace Veldra::Core::Controllers::InputController
