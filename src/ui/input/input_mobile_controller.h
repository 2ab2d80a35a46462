#pragma once

#include <array>
#include <span>

#include "ui/input/input_controller.h"

namespace Veldra::Core::Controllers::InputController {

/// Takes its readings from the touch screen. It serves a desktop too, where the engine plays the
/// mouse as a finger and the wheel as a pinch.
class InputMobileController : public InputController {
 public:
  /// Always five, with -1 for each finger that is not down.
  std::span<const int> GetPointerIds() override;

 private:
  bool GetIsTap() override;
  bool GetIsTapDown() override;
  bool GetIsTapUp() override;
  bool GetIsScreenTap() override;
  bool GetIsScreenTapDown() override;
  bool GetIsScreenTapUp() override;
  bool GetIsMultipleTouch() override;
  Engine::Vec2 GetDeltaTouchPosition() override;
  Engine::Vec2 GetTouchPosition() override;
  float GetHorizontalSwipe() override;
  float GetVerticalSwipe() override;
  float GetHorizontalDoubleSwipe() override;
  float GetVerticalDoubleSwipe() override;
  float GetZoom() override;
  Engine::Vec2 GetZoomPoint() override;
  float GetRotation() override;
  Engine::Vec2 GetSwipeVector() override;
  Engine::Vec2 GetDoubleSwipeVector() override;

  float Swipe(Engine::Axis axis);
  float DoubleSwipe(Engine::Axis axis);
  /// A movement in screen heights, or 0 if it is too short or strays from the axis.
  float AmountAlong(Engine::Axis axis, Engine::Vec2 delta) const;

  // What has been recognised during the current press.
  bool _isAnySwipe = false;
  bool _isRotation = false;
  bool _isDoubleSwipe = false;

  Engine::Vec2 _initialTouchPosition;
  /// From the first finger to the second in the previous frame; zero unless there were two.
  Engine::Vec2 _rotationIdentity;
  std::array<int, 5> _pointerIds{};
};

}  // namespace Veldra::Core::Controllers::InputController
