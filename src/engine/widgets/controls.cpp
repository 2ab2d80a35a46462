/*
 * Turns presses into a depth between 0 and 1 that scales and tints whatever the control's object
 * holds, and passes clicks on to `Activate`. A press sets the depth to 1, and updates after the
 * release bring it down.
 */
#include "engine/widgets/controls.h"

#include <utility>

#include "engine/core/clock.h"

namespace Engine {
namespace {

constexpr float PRESSED_SCALE = 0.95F;
constexpr Color PRESSED_TINT{0.9F, 0.9F, 0.9F, 1};
constexpr Color UNUSABLE_TINT{0.85F, 0.85F, 0.85F, 0.5F};
constexpr float RELEASE_SECONDS = 0.12F;

}  // namespace

void Control::Affect(Scope& scope) const {
  if (!_givesFeedback || !Enabled()) return;
  scope.drawnScale *= Lerp(1.0F, PRESSED_SCALE, _depth);
  scope.tint = scope.tint * (_interactable ? Lerp(WHITE, PRESSED_TINT, _depth) : UNUSABLE_TINT);
}

void Control::OnPressChanged(bool pressed) {
  _pressed = pressed && _interactable;
  // Sinking at once and rising slowly makes the briefest tap visible.
  if (_pressed) _depth = 1;
}

void Control::OnClick(const PointerEvent& /*event*/) {
  if (_interactable) Activate();
}

void Control::OnUpdate() {
  if (!_pressed) _depth = Clamp01(_depth - Time::Delta() / RELEASE_SECONDS);
}

void Control::OnDisabled() {
  _pressed = false;
  _depth = 0;
}

void Toggle::SetOn(bool on) {
  // The state is stored before the mark or `Changed` sees it, and setting the same state again
  // raises nothing.
  if (std::exchange(_on, on) == on) return;
  if (_mark) _mark->SetActive(on);
  Changed(on);
}

Toggle& Toggle::SetMark(SceneObject& mark) {
  _mark = &mark;
  mark.SetActive(_on);
  return *this;
}

}  // namespace Engine
