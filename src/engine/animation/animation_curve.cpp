/*
 * Checks the keyframes' order once, on construction, so that each evaluation can find the pair
 * around a time by binary search and ease between their values.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes) : _keyframes(keyframes) {
  if (_keyframes.empty() || !std::ranges::is_sorted(_keyframes, {}, &Keyframe::time)) {
    throw std::invalid_argument("A curve needs keyframes, in order of time.");
  }
}

float AnimationCurve::operator()(float time) const {
  // Finds the first keyframe strictly later than `time`. Two keyframes may share a time, making a
  // jump: the later one wins, and the division below never meets a zero gap.
  const auto next = std::ranges::upper_bound(_keyframes, time, {}, &Keyframe::time);
  if (next == _keyframes.begin()) return next->value;
  const auto previous = std::prev(next);
  if (next == _keyframes.end()) return previous->value;

  const float progress = (time - previous->time) / (next->time - previous->time);
  return std::lerp(previous->value, next->value, GetScaleFunction(next->easing)(progress));
}

}  // namespace Engine
