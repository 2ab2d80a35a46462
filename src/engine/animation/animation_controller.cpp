/*
 * Drives one current clip, held as a pointer into the controller's own default, trigger or boolean
 * clips, together with the time spent in it. Starting a clip poses its first moment at once, each
 * update advances it, and reaching the end poses its last moment, clears the pointer and then
 * calls `onEnd`. Starting another clip first simply replaces the pointer, so the one cut short
 * never reports its end.
 */
#include "engine/animation/animation_controller.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

template <class Parameters>
auto& Named(Parameters& parameters, std::string_view name, const SceneObject& owner) {
  const auto found = parameters.find(name);
  if (found == parameters.end()) {
    throw std::invalid_argument(fmt::format(R"("{}" has no animation "{}".)", owner.Name(), name));
  }
  return found->second;
}

}  // namespace

AnimationController& AnimationController::SetDefault(AnimationClip clip) {
  _default = std::move(clip);
  if (ActiveAndEnabled()) Play(_default);
  return *this;
}

AnimationController& AnimationController::AddTrigger(std::string name, AnimationClip clip) {
  _triggers[std::move(name)] = std::move(clip);
  return *this;
}

AnimationController& AnimationController::AddBool(std::string name, AnimationClip whenTrue,
                                                  AnimationClip whenFalse) {
  _bools[std::move(name)] = {std::move(whenTrue), std::move(whenFalse)};
  return *this;
}

void AnimationController::SetTrigger(std::string_view name) {
  Play(Named(_triggers, name, Object()));
  if (!ActiveAndEnabled()) SkipToEnd();
}

void AnimationController::SetBool(std::string_view name, bool value) {
  auto& parameter = Named(_bools, name, Object());
  // Stores the new value and compares the old one, so setting the same value again does not
  // restart the clip.
  if (std::exchange(parameter.value, value) == value) return;
  Play(value ? parameter.whenTrue : parameter.whenFalse);
  if (!_seen || !ActiveAndEnabled()) SkipToEnd();
}

bool AnimationController::GetBool(std::string_view name) const {
  return Named(_bools, name, Object()).value;
}

void AnimationController::OnEnabled() {
  // A loop survives being disabled with its pointer and time intact, so it resumes here instead of
  // giving way to the default.
  if (!_clip && !_default.tracks.empty()) Play(_default);
}

void AnimationController::OnUpdate() {
  if (!_clip) return;
  _time += Time::Delta();
  const float duration = _clip->Duration();
  // With a duration of 2, a time of 2.5 wraps to 0.5. A loop of no length skips this, as `fmod` by
  // 0 gives NaN.
  if (_clip->loop && duration > 0) _time = std::fmod(_time, duration);

  if (_clip->loop || _time < duration) {
    _clip->Pose(_time);
  } else {
    SkipToEnd();
  }
}

void AnimationController::OnDisabled() {
  // If the component is still enabled and its object still active, neither can be the cause of
  // this call, so it is taken as destruction: the clip is dropped without a last pose or `onEnd`.
  const bool beingDestroyed = Enabled() && Object().ActiveInScene();
  if (!beingDestroyed) SkipToEnd();
}

void AnimationController::Play(const AnimationClip& clip) {
  _clip = &clip;
  _time = 0;
  clip.Pose(0);
}

void AnimationController::SkipToEnd() {
  if (!_clip || _clip->loop) return;
  const AnimationClip& clip = *std::exchange(_clip, nullptr);  // `onEnd` may start another.
  clip.Pose(clip.Duration());
  clip.onEnd();
}

}  // namespace Engine
