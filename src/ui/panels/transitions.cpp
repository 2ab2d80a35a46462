/*
 * Equips a panel with a matching pair of animators and hands them to it as showAnimator and
 * hideAnimator. For a popup, both animators drive one animation controller, which picks a clip by
 * the name of a trigger. For a fade, both work on one coloured image that is added below the
 * panel.
 */
#include "ui/panels/transitions.h"

#include <string>

#include "engine/animation/tracks.h"
#include "ui/animators/fade_animator.h"
#include "ui/animators/popup_animators.h"

namespace QuillonUI::Core {
namespace {

namespace Fade = Animations::CustomAnimation::Fade;
namespace Popup = Animations::CustomAnimation::Popup;
namespace Tracks = Engine::Tracks;

constexpr float FOLDED_SCALE = 0.86F;
constexpr float OVERSHOOT_SCALE = 1.03F;
/// The share of its time that a popup takes to become opaque, and to reach its overshoot.
constexpr float RISE = 0.65F;

}  // namespace

// The alpha tracks act on the whole panel, but only the card is scaled, so whatever lies around
// the card fades without changing size.
void AddPopupTransitions(BaseUIObject& panel, Engine::SceneObject& card, float seconds) {
  constexpr auto EASE_OUT = Engine::ScaleFunction::QuadraticEaseOut;
  auto& object = panel.Object();
  auto& show = object.Add<Popup::PopupShowAnimator>();
  auto& hide = object.Add<Popup::PopupHideAnimator>();
  const float rise = seconds * RISE;

  // With 0.4 seconds the rise is 0.26: by then the popup is opaque and the card has grown from
  // 0.86 to 1.03, and it settles to 1 at 0.4.
  const Engine::AnimationClip showClip{
      .tracks = {Tracks::Alpha(object, {{0, 0}, {rise, 1, EASE_OUT}}),
                 Tracks::Scale(
                     card, {{0, FOLDED_SCALE}, {rise, OVERSHOOT_SCALE, EASE_OUT}, {seconds, 1}})},
      .onEnd = {&show, &Popup::PopupShowAnimator::WasShown}};
  // The last keys lie at the rise and not at the full time, so with 0.4 seconds the popup is gone
  // by 0.26.
  const Engine::AnimationClip hideClip{
      .tracks = {Tracks::Alpha(object, {{0, 1}, {rise, 0}}),
                 Tracks::Scale(card, {{0, 1}, {rise, FOLDED_SCALE}})},
      .onEnd = {&hide, &Popup::PopupHideAnimator::WasHidden}};

  // Stopping leaves the popup whole, which is how it must look if it is then shown at once.
  show.animator = hide.animator =
      &object.Add<Engine::AnimationController>()
           .AddTrigger(std::string(Popup::PopupAnimator::Show), showClip)
           .AddTrigger(std::string(Popup::PopupAnimator::Hide), hideClip)
           .AddTrigger(std::string(Popup::PopupAnimator::StopTrigger), showClip.FinalPose());
  panel.showAnimator = &show;
  panel.hideAnimator = &hide;
}

void AddFadeTransitions(BaseUIObject& panel, Engine::Color color) {
  // One veil serves both animators, so the fade out starts from the image that the fade in left.
  auto& veil = panel.Object().AddChild("Veil").Add<Engine::Image>(color);
  panel.showAnimator = &panel.Object().Add<Fade::FadeAnimator>(veil, Fade::FadeType::FadeIn);
  panel.hideAnimator = &panel.Object().Add<Fade::FadeAnimator>(veil, Fade::FadeType::FadeOut);
}

}  // namespace QuillonUI::Core
