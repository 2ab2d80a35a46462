/*
 * Samples each track's curve at one shared time and hands the value to that track's target.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace Engine {

float AnimationClip::Duration() const {
  float duration = 0;
  for (const auto& track : tracks) duration = std::max(duration, track.curve.EndTime());
  return duration;
}

void AnimationClip::Pose(float time) const {
  for (const auto& track : tracks) track.apply(track.curve(time));
}

AnimationClip AnimationClip::FinalPose() const {
  AnimationClip pose{.tracks = tracks};
  // The number becomes a one-keyframe curve at time 0, which makes the duration 0. `loop` and
  // `onEnd` keep their defaults.
  for (auto& track : pose.tracks) track.curve = track.curve(track.curve.EndTime());
  return pose;
}

}  // namespace Engine
