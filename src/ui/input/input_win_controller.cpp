/*
 * Answers the same questions as the touch controller from keys, mouse buttons and the wheel.
 * Nothing is recognised over time: each reading comes from the current state of the devices or
 * from readings already stored. The left shift key decides whether the arrows feed the single or
 * the double swipe, so one of the two vectors is zero at any moment.
 */
#include "ui/input/input_win_controller.h"

#include "engine/input/input.h"

namespace Veldra::Core::Controllers::InputController {
namespace {

using Engine::Axis;
using Engine::Input;
using Engine::Key;
using Engine::Vec2;

// Both in screen heights.
constexpr float SWIPE_PER_FRAME = 0.1F;
constexpr float ZOOM_PER_NOTCH = 0.1F;

Vec2 ArrowSwipe() {
  return Vec2{Input::KeyAxis(Axis::Horizontal), Input::KeyAxis(Axis::Vertical)} * SWIPE_PER_FRAME;
}

}  // namespace

bool InputWinController::GetIsScreenTap() { return Input::IsHeld(Key::MouseLeft); }

bool InputWinController::GetIsScreenTapDown() { return Input::WentDown(Key::MouseLeft); }

bool InputWinController::GetIsScreenTapUp() { return Input::WentUp(Key::MouseLeft); }

bool InputWinController::GetIsTap() { return IsScreenTap() && !_blockInput; }

bool InputWinController::GetIsTapDown() { return IsScreenTapDown() && !_blockInput; }

// Tests the block as the previous frame ended, where the two readings above test the one copied as
// this frame began.
bool InputWinController::GetIsTapUp() { return IsScreenTapUp() && !_blockInputLate; }

bool InputWinController::GetIsMultipleTouch() {
  // The two buttons held together stand for two fingers.
  return Input::IsHeld(Key::MouseLeft) && Input::IsHeld(Key::MouseRight);
}

Vec2 InputWinController::GetTouchPosition() {
  return Input::IsHeld(Key::MouseLeft) ? Input::PointerPosition() : Vec2{};
}

Vec2 InputWinController::GetDeltaTouchPosition() { return GetTouchPosition() - OldTouchPosition(); }

Vec2 InputWinController::GetSwipeVector() {
  return Input::IsHeld(Key::LeftShift) ? Vec2{} : ArrowSwipe();
}

Vec2 InputWinController::GetDoubleSwipeVector() {
  return Input::IsHeld(Key::LeftShift) ? ArrowSwipe() : Vec2{};
}

// Taken from the swipe vector, so holding shift, which empties that, stops this swipe as well.
float InputWinController::GetHorizontalSwipe() { return SwipeVector().x; }

float InputWinController::GetVerticalSwipe() { return SwipeVector().y; }

float InputWinController::GetHorizontalDoubleSwipe() { return DoubleSwipeVector().x; }

float InputWinController::GetVerticalDoubleSwipe() { return DoubleSwipeVector().y; }

// The sign is turned round: a wheel reading of 2 gives a zoom of -0.2.
float InputWinController::GetZoom() { return -Input::Wheel() * ZOOM_PER_NOTCH; }

Vec2 InputWinController::GetZoomPoint() { return Input::PointerPosition(); }

float InputWinController::GetRotation() {
  // Equals alone gives 1 and minus alone -1, while both together cancel to 0.
  return static_cast<float>(Input::IsHeld(Key::Equals)) -
         static_cast<float>(Input::IsHeld(Key::Minus));
}

}  // namespace Veldra::Core::Controllers::InputController
