/*
 * Polls the input controller each frame and turns its readings into events for one object.
 * `_tapped` remembers from press to release that the press began here.
 */
#include "ui/input/gesture_detector.h"

#include <utility>

#include "engine/widgets/view.h"
#include "ui/helpers/ui_helper.h"
#include "ui/input/input_manager.h"

namespace QuillonUI::Core {

using Veldra::Core::Controllers::InputController::InputManager;

bool GestureDetector::IsPointerOver(std::span<Engine::SceneObject* const> hits) const {
  return Helpers::UIHelper::HitsOnly(hits, Object());
}

void GestureDetector::OnUpdate() {
  const auto& input = InputManager::Controller();
  if (input.IsScreenTapDown()) {
    // Set anew at each press, so one that lands elsewhere, or comes while input is blocked, clears
    // it.
    _tapped = input.IsTapDown() && IsPointerOver(Engine::View::HitTest(input.TouchPosition()));
    if (_tapped) OnTapDown(input.TouchPosition());
  }

  if (input.IsScreenTapUp()) {
    // The current position reads zero once the finger has lifted, so the last known one is
    // reported.
    if (std::exchange(_tapped, false)) OnTapUp(input.OldTouchPosition());
  } else if (_tapped && input.HorizontalSwipe() != 0) {
    OnHorizontalSwipe(input.HorizontalSwipe());
  }
}

}  // namespace QuillonUI::Core
