#pragma once

#include <string_view>

#include "engine/animation/animation_controller.h"
#include "ui/animators/base_ui_animator.h"

namespace QuillonUI::Core::Animations::CustomAnimation::Popup {

/// A transition that an animation controller plays. The controller answers to the three triggers
/// below, and its show and hide clips end by calling `WasShown` and `WasHidden`;
/// `AddPopupTransitions` sets all that up.
class PopupAnimator : public BaseUIAnimator {
 public:
  static constexpr std::string_view StopTrigger = "Stop";
  static constexpr std::string_view Show = "FadeIn";
  static constexpr std::string_view Hide = "FadeOut";

  Engine::Handle<Engine::AnimationController> animator;

  void Stop() override;

 protected:
  void Play(std::string_view trigger, Engine::Handler<> callback, bool immediate);
  void CallBack();

 private:
  Engine::Handler<> _callback;
};

/// Brings a popup in, starting from transparent.
class PopupShowAnimator : public PopupAnimator {
 public:
  void Animate(Engine::Handler<> callback, bool immediate) override;
  void WasShown() { CallBack(); }
};

/// Takes a popup away.
class PopupHideAnimator : public PopupAnimator {
 public:
  void Animate(Engine::Handler<> callback, bool immediate) override;
  void WasHidden() { CallBack(); }
};

}  // namespace QuillonUI::Core::Animations::CustomAnimation::Popup
