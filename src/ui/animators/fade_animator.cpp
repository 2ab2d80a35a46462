/*
 * Fades the overlay by changing only its alpha. `Animate` either sets the final colour at once or
 * starts `RunFade`, which enables the image, steps the alpha and calls back when done.
 */
#include "ui/animators/fade_animator.h"

#include <utility>

#include "engine/core/clock.h"

namespace QuillonUI::Core::Animations::CustomAnimation::Fade {

void FadeAnimator::Animate(Engine::Handler<> callback, bool immediate) {
  if (immediate) {
    fade->SetColor(GetDestinationColor());
    callback();
  } else {
    StartRoutine(RunFade(std::move(callback)));
  }
}

Engine::Color FadeAnimator::GetDestinationColor() const {
  return fade->GetColor().WithAlpha(settings.type == FadeType::FadeIn ? 0 : 1);
}

Engine::Task<> FadeAnimator::RunFade(Engine::Handler<> callback) {
  const Engine::Color destination = GetDestinationColor();
  // The opposite alpha, so a fade-in runs from 1 to 0 whatever the image showed before.
  const Engine::Color source = destination.WithAlpha(1 - destination.a);
  fade->SetEnabled(true);
  float progress = 0;
  while (progress < 1) {
    // At two fades a second, a whole one takes half a second.
    progress += FADE_SPEED * Engine::Time::Delta();
    fade->SetColor(Lerp(source, destination, progress));
    // Waiting after the last step too gives the final colour its frame before the image is
    // disabled.
    co_await Engine::NextFrame();
  }
  fade->SetEnabled(false);
  callback();
}

}  // namespace QuillonUI::Core::Animations::CustomAnimation::Fade
