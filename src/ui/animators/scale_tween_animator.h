#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/animators/cycled_tween_animator.h"

namespace Fennow {

/// Takes its object's scale round a loop of keyframes: a pulsing button, say.
class ScaleTweenAnimator : public CycledTweenAnimator<float> {
 public:
  using FloatTweenAnimData = TweenAnimData<float>;

  explicit ScaleTweenAnimator(std::vector<FloatTweenAnimData> animation)
      : _animation(std::move(animation)) {}

 private:
  std::span<const FloatTweenAnimData> Animation() const override { return _animation; }
  float Lerp(float a, float b, float t) const override { return Engine::Lerp(a, b, t); }
  void ApplyAnimData(float value) override { Object().SetLocalScale(value); }

  std::vector<FloatTweenAnimData> _animation;
};

}  // namespace Fennow
