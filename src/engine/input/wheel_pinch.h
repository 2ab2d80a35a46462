#pragma once

#include <optional>
#include <vector>

#include "engine/input/touch.h"

namespace Engine {

/// Plays turns of the mouse wheel as two fingers that spread or close around the pointer over a few
/// frames, so whatever answers to a pinch answers to the wheel.
class WheelPinch {
 public:
  /// Positive notches spread the fingers.
  void Turn(float notches) { _notchesLeft += notches; }
  /// The fingers, if down, lift in the next frame.
  void Stop() { _notchesLeft = 0; }
  bool IsDown() const { return _gap.has_value(); }

  /// Moves on a frame and adds the fingers, if there are any, to `touches`.
  void Advance(Vec2 pointer, std::vector<Touch>& touches);

 private:
  float _notchesLeft = 0;
  std::optional<float> _gap;  ///< Between the fingers, in screen heights.
  Vec2 _center;
};

}  // namespace Engine
