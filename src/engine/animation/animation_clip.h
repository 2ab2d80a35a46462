#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/handler.h"

namespace Engine {

/// One animated number: a curve over seconds, and where its value goes. `tracks.h` has the usual
/// ones.
struct AnimationTrack {
  Handler<float> apply;
  AnimationCurve curve;
};

/// Tracks that play together. A clip lasts as long as its longest track.
struct AnimationClip {
  std::vector<AnimationTrack> tracks;
  bool loop = false;
  /// Not for a loop, nor for a clip that another cut short.
  Handler<> onEnd;

  float Duration() const;
  /// Puts everything as it is so many seconds into the clip.
  void Pose(float time) const;
  /// A clip of no length that puts everything where this one leaves it.
  AnimationClip FinalPose() const;
};

}  // namespace Engine
