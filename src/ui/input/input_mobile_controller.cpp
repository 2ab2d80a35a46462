/*
 * Turns the touches of the current frame into taps, swipes, zoom and rotation. The readings share
 * three flags that last for a press: a new press clears them, a recognised gesture sets them, and
 * the release gives no tap if _isAnySwipe was set. That flag also lifts the dead zone, so a
 * gesture that has begun follows small movements. Rotation and double swipe shut each other out
 * through the other two flags.
 */
#include "ui/input/input_mobile_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"

namespace Veldra::Core::Controllers::InputController {
namespace {

using Engine::Axis;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vec2;

/// The pixels that fingers must move within one frame to start a gesture.
constexpr float SWIPE_DEADZONE = 20;
/// The sine of the widest angle that a swipe may make with its axis.
constexpr float SWIPE_DEVIATION = 0.35F;
/// The cosine of the widest angle between the paths of two fingers that swipe together.
constexpr float DOUBLE_SWIPE_FINGER_DEVIATION = 0.5F;

std::size_t TouchCount() { return Engine::Input::Touches().size(); }
// Needs at least one touch, as Second() needs two, so callers test TouchCount() first.
const Touch& First() { return Engine::Input::Touches()[0]; }
const Touch& Second() { return Engine::Input::Touches()[1]; }

std::size_t TouchCount(TouchPhase phase) {
  return static_cast<std::size_t>(
      std::ranges::count(Engine::Input::Touches(), phase, &Touch::phase));
}

bool AllTouchesAre(TouchPhase phase) {
  // Without the first test an empty screen would match every phase, since 0 equals 0.
  return TouchCount() > 0 && TouchCount(phase) == TouchCount();
}

/// 1 when two fingers move the same way, -1 when they move opposite ways.
float Agreement() {
  return Dot(First().deltaPosition.Normalized(), Second().deltaPosition.Normalized());
}

}  // namespace

std::span<const int> InputMobileController::GetPointerIds() {
  for (std::size_t i = 0; i < _pointerIds.size(); ++i) {
    _pointerIds[i] = i < TouchCount() ? Engine::Input::Touches()[i].fingerId : -1;
  }
  // The span views the member array, so the next call overwrites what an earlier caller still
  // holds.
  return _pointerIds;
}

bool InputMobileController::GetIsScreenTap() { return TouchCount() == 1; }

bool InputMobileController::GetIsScreenTapDown() {
  if (!AllTouchesAre(TouchPhase::Began)) return false;
  // The previous press may have been cancelled, with its gestures never ended.
  _isAnySwipe = _isRotation = _isDoubleSwipe = false;
  _initialTouchPosition = First().position;
  return TouchCount() == 1;
}

bool InputMobileController::GetIsScreenTapUp() {
  // One lifted finger is enough to end a two-finger gesture. _isAnySwipe is left set, because
  // GetIsTapUp() still has to read it.
  if (TouchCount(TouchPhase::Ended) > 0) _isRotation = _isDoubleSwipe = false;
  return AllTouchesAre(TouchPhase::Ended);
}

bool InputMobileController::GetIsMultipleTouch() { return TouchCount() > 1; }

Vec2 InputMobileController::GetTouchPosition() {
  return TouchCount() == 1 ? First().position : Vec2{};
}

Vec2 InputMobileController::GetDeltaTouchPosition() {
  return TouchCount() == 1 ? First().deltaPosition : Vec2{};
}

Vec2 InputMobileController::GetSwipeVector() {
  return _blockInput ? Vec2{} : GetDeltaTouchPosition() / _screenHeight;
}

Vec2 InputMobileController::GetDoubleSwipeVector() {
  if (TouchCount() != 2 || _blockInput) return {};
  return (First().deltaPosition + Second().deltaPosition) / 2 / _screenHeight;
}

bool InputMobileController::GetIsTap() { return IsScreenTap() && !IsScreenTapUp() && !_blockInput; }

bool InputMobileController::GetIsTapDown() { return IsScreenTapDown() && !_blockInput; }

bool InputMobileController::GetIsTapUp() {
  if (!IsScreenTapUp()) return false;
  // Read and cleared in one step, even when input is blocked, so that a finished gesture cannot
  // spoil the next tap.
  const bool wasGesture = std::exchange(_isAnySwipe, false);
  return !wasGesture && !_blockInputLate;
}

float InputMobileController::GetHorizontalSwipe() { return Swipe(Axis::Horizontal); }

float InputMobileController::GetVerticalSwipe() { return Swipe(Axis::Vertical); }

float InputMobileController::GetHorizontalDoubleSwipe() { return DoubleSwipe(Axis::Horizontal); }

float InputMobileController::GetVerticalDoubleSwipe() { return DoubleSwipe(Axis::Vertical); }

float InputMobileController::GetZoom() {
  if (TouchCount() != 2 || _blockInput) return 0;
  // Two fingers on the screen count as a gesture even if they stay still, so lifting them gives no
  // tap.
  _isAnySwipe = true;
  const Vec2 span = Second().position - First().position;
  // Takes each finger's movement back out to find the previous gap. With fingers now at x 100 and
  // 400 that moved by -10 and 20, the span is 300 and was 270, so spreading gives a positive 30
  // pixels, or 0.03 on a screen 1000 high.
  const Vec2 previousSpan = span - (Second().deltaPosition - First().deltaPosition);
  return (span.Length() - previousSpan.Length()) / _screenHeight;
}

Vec2 InputMobileController::GetZoomPoint() {
  return TouchCount() >= 2 ? (First().position + Second().position) / 2 : Vec2{};
}

float InputMobileController::GetRotation() {
  const Vec2 span = TouchCount() == 2 ? Second().position - First().position : Vec2{};
  // Stored before any return, so the identity is never older than the last call. The first call
  // with two fingers finds zero here and gives no rotation.
  const Vec2 previousSpan = std::exchange(_rotationIdentity, span);
  if (TouchCount() != 2 || previousSpan == Vec2{} || _isDoubleSwipe) return 0;

  const float travel = First().deltaPosition.Length() + Second().deltaPosition.Length();
  // The dead zone applies to both paths together: 12 and 9 pixels make 21 and pass. Once rotating,
  // any movement will do, but the fingers must still move against each other.
  if (travel <= (_isRotation ? 0 : SWIPE_DEADZONE) || Agreement() >= 0) return 0;
  _isAnySwipe = _isRotation = true;
  // The cross and dot products give a signed angle without either span being normalised.
  return Engine::ToDegrees(std::atan2(Cross(previousSpan, span), Dot(previousSpan, span)));
}

float InputMobileController::Swipe(Axis axis) {
  if (TouchCount() != 1) return 0;
  // A slow drag may never pass the dead zone within one frame, so the distance from where the
  // press began is tested as well. This comes before AmountAlong(), which then accepts the same
  // frame's small movement.
  if (!IsScreenTapUp() && Distance(TouchPosition(), _initialTouchPosition) > TAP_TOLERANCE) {
    _isAnySwipe = true;
  }
  const float amount = AmountAlong(axis, First().deltaPosition);
  if (amount != 0) _isAnySwipe = true;
  return amount;
}

float InputMobileController::DoubleSwipe(Axis axis) {
  // The limit of 0.5 lets the two paths differ by less than 60 degrees. The first finger alone
  // then supplies the amount.
  if (TouchCount() != 2 || _isRotation || Agreement() <= DOUBLE_SWIPE_FINGER_DEVIATION) return 0;
  const float amount = AmountAlong(axis, First().deltaPosition);
  if (amount != 0) _isAnySwipe = _isDoubleSwipe = true;
  return amount;
}

float InputMobileController::AmountAlong(Axis axis, Vec2 delta) const {
  const float length = delta.Length();
  // Even with no dead zone a length of 0 returns here, which keeps the division below from
  // dividing by zero.
  if (length <= (_isAnySwipe ? 0 : SWIPE_DEADZONE)) return 0;
  // A movement of (40, 9) has length 41 and strays by 9 / 41, about 0.22, so it is a horizontal
  // swipe, worth 0.05 on a screen 820 high. With (40, 30) the share is 0.6 and the result is 0 for
  // both axes.
  if (std::abs(delta[Across(axis)]) / length >= SWIPE_DEVIATION) return 0;
  return length * Engine::Sign(delta[axis]) / _screenHeight;
}

}  // namespace Veldra::Core::Controllers::InputController
