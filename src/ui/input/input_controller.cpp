/*
 * Lists the readings that are cached for polling, with the getter that fills each and the event
 * that some raise. The late update then derives what spans several frames: the last touch
 * position, where the press began, and whether it has become a drag.
 */
#include "ui/input/input_controller.h"

namespace Veldra::Core::Controllers::InputController {

// The order matters within the last group too: `GetIsSwipe`, `GetIsDoubleSwipe` and `GetIsZoom`
// read the fields that the entries above them fill.
InputCore::CachedMethodsQueue InputController::GetCachedMethodsInfo() {
  return {{
      // The fingers as they are.
      {{_deltaTouchPosition, [this] { return GetDeltaTouchPosition(); }},
       {_isMultipleTouch, [this] { return GetIsMultipleTouch(); }},
       {_isScreenTap, [this] { return GetIsScreenTap(); }},
       {_isScreenTapDown, [this] { return GetIsScreenTapDown(); }, OnScreenTapDown},
       {_isScreenTapUp, [this] { return GetIsScreenTapUp(); }, OnScreenTapUp},
       {_touchPosition, [this] { return GetTouchPosition(); }},
       {_swipeVector, [this] { return GetSwipeVector(); }},
       {_doubleSwipeVector, [this] { return GetDoubleSwipeVector(); }}},
      // Taps.
      {{_isTap, [this] { return GetIsTap(); }},
       {_isTapDown, [this] { return GetIsTapDown(); }, OnTapDown},
       {_isTapUp, [this] { return GetIsTapUp(); }, OnTapUp}},
      // Gestures. One that is recognised changes the thresholds of those after it.
      {{_horizontalSwipe, [this] { return GetHorizontalSwipe(); }},
       {_verticalSwipe, [this] { return GetVerticalSwipe(); }},
       {_horizontalDoubleSwipe, [this] { return GetHorizontalDoubleSwipe(); }},
       {_verticalDoubleSwipe, [this] { return GetVerticalDoubleSwipe(); }},
       {_zoom, [this] { return GetZoom(); }},
       {_zoomPoint, [this] { return GetZoomPoint(); }},
       {_rotation, [this] { return GetRotation(); }},
       {_isSwipe, [this] { return GetIsSwipe(); }, OnSwipe},
       {_isDoubleSwiping, [this] { return GetIsDoubleSwipe(); }, OnDoubleSwipe},
       {_isZoom, [this] { return GetIsZoom(); }, OnZoom}},
  }};
}

void InputController::OnLateUpdate() {
  InputCore::OnLateUpdate();
  // Zero means that there is no single finger, so the old position is kept for use after the lift.
  if (_touchPosition != Engine::Vec2{}) _oldTouchPosition = _touchPosition;
  if (_isScreenTapDown) _tapStart = _touchPosition;

  // Measured from where the press began, not from the last frame, so slow drifting adds up. A
  // finger that goes from (100, 100) to (115, 120) has moved 25 pixels and is no longer tapping.
  const bool wandered = _isScreenTap && Distance(_tapStart, _touchPosition) > TAP_TOLERANCE;
  // Two fingers that slide aslant, or pinch while that is blocked, make no gesture and no tap
  // either.
  const bool twoFingers = _isMultipleTouch && (_blockInput || _doubleSwipeVector != Engine::Vec2{});
  // Only ever set here, so a finger that comes back to its start is still dragging. While input is
  // blocked, two fingers count even if they do not move.
  if (_isSwipe || _isDoubleSwiping || _isZoom || wandered || twoFingers) _wasAnySwipe = true;
  // Comes last, so that a press or lift wins over a movement in the same frame and the next press
  // starts afresh.
  if (_isScreenTapDown || _isScreenTapUp) _wasAnySwipe = false;
}

}  // namespace Veldra::Core::Controllers::InputController
