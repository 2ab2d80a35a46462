/*
 * Slides an object in a straight line at a steady speed, as a routine that moves it once a frame,
 * then sets the exact destination and calls back.
 */
#include "ui/panels/animated_ui_object.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"

namespace Quillon {
namespace {

using Engine::Vec2;

/// The share of the way that a slide jumps at its end.
constexpr float SNAP_SHARE = 0.2F;

}  // namespace

void AnimatedUIObject::AnimateTranslation(Engine::SceneObject& transform, Vec2 destination,
                                          Engine::Handler<> callback) {
  StartRoutine(ProcessAnimateTranslation(&transform, destination, std::move(callback)));
}

Engine::Task<> AnimatedUIObject::ProcessAnimateTranslation(
    Engine::Handle<Engine::SceneObject> transform, Vec2 destination, Engine::Handler<> callback) {
  const Vec2 direction = destination - transform->WorldPosition();
  // Squared, to compare without a root. A slide of 100 pixels snaps once 20 remain, since 20 * 20
  // + 1 is 401. The added 1 lets a slide of no length end at once.
  const float interpolationSquaredError = (direction * SNAP_SHARE).SquaredLength() + 1;
  // If the object is destroyed on the way, the slide ends without calling back.
  while (transform) {
    const Vec2 remaining = destination - transform->WorldPosition();
    // The dot product turns negative once the destination has been passed, which ends a slide that
    // stepped over the snapping range.
    if (remaining.SquaredLength() <= interpolationSquaredError || Dot(direction, remaining) <= 0) {
      transform->SetWorldPosition(destination);
      callback();
      co_return;
    }
    // The cap keeps one long frame from moving the object further than the whole way.
    transform->Translate(direction * std::min(1.0F, Engine::Time::Delta() / animationTimeSeconds));
    co_await Engine::EndOfFrame();
  }
}

}  // namespace Quillon
