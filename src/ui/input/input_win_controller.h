#pragma once

#include <span>

#include "ui/input/input_controller.h"

namespace Veldra::Core::Controllers::InputController {

/// Takes its readings from the mouse and the keyboard: the arrow keys swipe (with shift, as two
/// fingers), the wheel zooms, and the equals and minus keys rotate.
class InputWinController : public InputController {
 public:
  std::span<const int> GetPointerIds() override { return {}; }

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
};

}  // namespace Veldra::Core::Controllers::InputController
