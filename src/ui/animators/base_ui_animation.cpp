/*
 * Moves an object to a destination frame by frame. `Start` runs `Glide` as a routine on the
 * animator; `Glide` works out the progress and leaves the placing and the hook to `Manual`, which
 * can also be called alone.
 */
#include "ui/animators/base_ui_animation.h"

#include <utility>

#include "engine/core/clock.h"

namespace QuillonUI::Core::Animations {
namespace {

using Engine::Handler;
using Engine::Vec2;

/// How near, in pixels, counts as having arrived.
constexpr float REACH_THRESHOLD = 0.5F;
/// Progress closes in on a mark beyond the destination, or it would never quite get there.
constexpr float OVERREACH = 1.1F;

Engine::Task<> Glide(Engine::Handle<Engine::SceneObject> transform, Vec2 destination, float time,
                     Handler<> callback, Handler<> iterationHook) {
  const Vec2 start = transform->WorldPosition();
  const Vec2 direction = (destination - start).Normalized();
  float progress = 0;
  // If the handle empties between frames, the glide ends without calling back.
  while (transform) {
    // Each frame covers a share of what is left to 1.1, hence the slowing. With short frames,
    // progress is about 1.1 * (1 - e^(-t / time)), which reaches 1 at ln 11, or 2.4, times `time`.
    // A `time` of zero or less goes all the way in the first step.
    progress = Engine::Lerp(progress, OVERREACH, time > 0 ? Engine::Time::Delta() / time : 1);
    BaseUIAnimation::Manual(*transform, start, destination, progress, iterationHook);
    // The distance left, measured along the direction of travel. It turns negative past the
    // destination, so a step that overshoots also counts as an arrival.
    if (Dot(direction, destination - transform->WorldPosition()) <= REACH_THRESHOLD) {
      transform->SetWorldPosition(destination);
      callback();
      co_return;
    }
    co_await Engine::EndOfFrame();
  }
}

}  // namespace

void BaseUIAnimation::Start(Engine::SceneObject& transform, Vec2 destination, float time,
                            Handler<> callback, Handler<> iterationHook) {
  _routine = _animator->StartRoutine(
      Glide(&transform, destination, time, std::move(callback), std::move(iterationHook)));
}

void BaseUIAnimation::Manual(Engine::Transform& transform, Vec2 startPosition, Vec2 destination,
                             float interpolation, const Handler<>& iterationHook) {
  // From 0 to 100, an interpolation of 0.25 gives 25, and -0.25 gives 75.
  transform.SetWorldPosition(interpolation >= 0 ? Lerp(startPosition, destination, interpolation)
                                                : Lerp(destination, startPosition, -interpolation));
  iterationHook();
}

}  // namespace QuillonUI::Core::Animations
