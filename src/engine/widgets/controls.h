#pragma once

#include "engine/core/event.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/widget.h"

namespace Engine {

/// What buttons and toggles share. A control catches touches on its object's rectangle and on any
/// touchable widget below it. It draws nothing itself: whatever its object holds shrinks and
/// darkens while it is pressed, and is dimmed while it cannot be used.
class Control : public Widget, public IClickHandler {
 public:
  /// One that is not interactable still keeps touches from what lies behind it.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  /// Leaves its object's look alone, as for a picture that can be tapped.
  void DisableFeedback() { _givesFeedback = false; }

  void Affect(Scope& scope) const override;
  void OnPressChanged(bool pressed) override;
  void OnClick(const PointerEvent& event) override;

 protected:
  Control() { SetTouchable(true); }

  virtual void Activate() = 0;

  void OnUpdate() override;
  void OnDisabled() override;

 private:
  bool _interactable = true;
  bool _givesFeedback = true;
  bool _pressed = false;
  float _depth = 0;  ///< How far it looks pressed, from 0 to 1.
};

/// A control that reports clicks.
class Button : public Control {
 public:
  Event<> Clicked;

 private:
  void Activate() override { Clicked(); }
};

/// A control that is on or off, and changes over when clicked.
class Toggle : public Control {
 public:
  explicit Toggle(bool on = false) : _on(on) {}

  /// Raised with the new state, whether a click or `SetOn` changed it.
  Event<bool> Changed;

  bool IsOn() const { return _on; }
  void SetOn(bool on);

  /// Keeps `mark` active exactly while the toggle is on.
  Toggle& SetMark(SceneObject& mark);

 private:
  void Activate() override { SetOn(!_on); }

  bool _on;
  Handle<SceneObject> _mark;
};

}  // namespace Engine
