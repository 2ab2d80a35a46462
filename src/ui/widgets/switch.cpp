/*
 * Makes an animation and a text colour follow a toggle: each component applies the current state
 * once and listens for changes.
 */
#include "ui/widgets/switch.h"

#include "engine/animation/animation_controller.h"
#include "engine/scene/scene_object.h"

namespace QuillonUI::Elements {

void Switch::OnCreated() {
  auto& toggle = Object().Require<Engine::Toggle>();
  // Applied by hand, so that the animation matches the toggle before its first change.
  Follow(toggle.IsOn());
  toggle.Changed.Add(this, &Switch::Follow);
}

void Switch::Follow(bool isOn) {
  Object().Require<Engine::AnimationController>().SetBool(isActive, isOn);
}

void SwitchTextColorSelector::OnFirstFrame() {
  _watchToggle->Changed.Add(this, &SwitchTextColorSelector::ChangeTextStatus);
  ChangeTextStatus(_watchToggle->IsOn());
}

}  // namespace QuillonUI::Elements
