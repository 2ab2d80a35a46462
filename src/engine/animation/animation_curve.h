#pragma once

#include <initializer_list>
#include <vector>

#include "engine/tween/scale_function.h"

namespace Engine {

/// A value that a curve passes through.
struct Keyframe {
  float time = 0;
  float value = 0;
  /// How the curve gets here from the keyframe before.
  ScaleFunction easing = ScaleFunction::SineEaseInOut;
};

/// A number that changes with time, and holds still before its first keyframe and after its last.
/// One that runs from time 0 to 1 serves as an `Easing`.
///
///     AnimationCurve overshoot{{0, 0}, {0.7F, 1.1F}, {1, 1}};
class AnimationCurve {
 public:
  /// Always the same value.
  AnimationCurve(float value = 0) : _keyframes{{0, value}} {}
  /// Throws `std::invalid_argument` for keyframes that go back in time.
  AnimationCurve(std::initializer_list<Keyframe> keyframes);

  float operator()(float time) const;
  float EndTime() const { return _keyframes.back().time; }

 private:
  std::vector<Keyframe> _keyframes;  ///< Never empty.
};

}  // namespace Engine
