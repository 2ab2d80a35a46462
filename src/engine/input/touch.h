#pragma once

#include "engine/math/geometry.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame, in screen pixels from the bottom left.
struct Touch {
  /// The lowest number that was free when the finger came down.
  int fingerId = 0;
  Vec2 position;
  /// Where the finger came down.
  Vec2 rawPosition;
  /// The movement since the previous frame, and the seconds that it took.
  Vec2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 0;
  TouchPhase phase = TouchPhase::Began;
  /// One of the pair that stands in for the mouse wheel. It presses nothing.
  bool simulated = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
  bool operator==(const Touch&) const = default;
};

}  // namespace Engine
