/*
 * Spreads wheel notches over several frames as a pair of simulated touches. An idle `Advance` adds
 * nothing; otherwise the pair comes down, moves by a share of the remaining notches per frame, and
 * lifts once they are spent. The centre is fixed at landing, so later pointer movement does not
 * drag the pair along.
 */
#include "engine/input/wheel_pinch.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/display/screen.h"

namespace Engine {
namespace {

// Gaps are in screen heights.
constexpr float STARTING_GAP = 0.5F;
constexpr float SMALLEST_GAP = 0.05F;
constexpr float GAP_PER_NOTCH = 0.04F;

constexpr float SHARE_PLAYED_PER_FRAME = 0.35F;
constexpr float MOST_NOTCHES_PER_FRAME = 2;
constexpr float FEWEST_NOTCHES = 0.02F;

}  // namespace

void WheelPinch::Advance(Vec2 pointer, std::vector<Touch>& touches) {
  const bool isSpent = std::abs(_notchesLeft) < FEWEST_NOTCHES;
  if (isSpent && !_gap) return;

  const float notches = std::clamp(_notchesLeft * SHARE_PLAYED_PER_FRAME, -MOST_NOTCHES_PER_FRAME,
                                   MOST_NOTCHES_PER_FRAME);
  const float oldGap = _gap.value_or(STARTING_GAP);
  float gap = oldGap;
  TouchPhase phase = TouchPhase::Moved;
  // Landing uses up no notches. A single notch then moves the gap from 0.5 to 0.514 and leaves
  // 0.65 to play.
  if (!_gap) {
    phase = TouchPhase::Began;
    _center = pointer;
  } else if (isSpent || oldGap + notches * GAP_PER_NOTCH < SMALLEST_GAP) {
    // Fingers that have closed lift, and come down afresh for what is left.
    phase = TouchPhase::Ended;
  } else {
    gap += notches * GAP_PER_NOTCH;
    _notchesLeft -= notches;
  }
  _gap = phase == TouchPhase::Ended ? std::nullopt : std::optional(gap);

  for (const int finger : {0, 1}) {
    // Half a screen height each way: on a screen 1000 pixels high, a gap of 0.5 puts the fingers
    // 250 pixels either side of the centre.
    const Vec2 outwards{static_cast<float>(Screen::Height()) * (finger == 0 ? -0.5F : 0.5F), 0};
    touches.push_back({.fingerId = finger,
                       .position = _center + outwards * gap,
                       .rawPosition = _center + outwards * STARTING_GAP,
                       .deltaPosition = outwards * (gap - oldGap),
                       .deltaTime = Time::Delta(),
                       .phase = phase,
                       .simulated = true});
  }
}

}  // namespace Engine
