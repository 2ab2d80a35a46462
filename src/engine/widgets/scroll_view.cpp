/*
 * Moves the content along one axis in answer to drags, the wheel and its own velocity. `OnDrag`
 * places it relative to where the drag began, while `OnLateUpdate` measures the speed. Once the
 * finger is gone, that speed carries the content on, and `Confined` gives the position it springs
 * back to.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace Engine {
namespace {

// Rates are of exponential decay, per second.
constexpr float FRICTION_RATE = 3;
constexpr float SPRING_RATE = 14;
constexpr float BRAKING_RATE = 30;
constexpr float VELOCITY_TRACKING_RATE = 20;

constexpr float RESTING_SPEED = 5;
constexpr float RESTING_DISTANCE = 0.25F;
constexpr float PULL_PAST_END = 0.35F;
constexpr float UNITS_PER_NOTCH = 90;

// An exponential gives the same decay at any frame rate. At the spring's rate of 14, about half is
// left after 0.05 seconds.
float RemainingAfterFrame(float rate) { return std::exp(-rate * Time::Delta()); }

}  // namespace

ScrollView::ScrollView(SceneObject& content, Axis axis) : _content(&content), _axis(axis) {
  SetTouchable(true);
}

void ScrollView::Affect(Scope& scope) const {
  if (!scope.clipRadius) scope.clipRadius = 0;
}

void ScrollView::OnPotentialDrag(const PointerEvent& /*event*/) { _velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _draggingFinger = event.fingerId;
  _pointerStart = Object().ToLocal(event.position)[_axis];
  _contentStartPosition = _content->AnchoredPosition();
  _lastPosition = Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_draggingFinger != event.fingerId) return;
  const float wanted =
      _contentStartPosition[_axis] + Object().ToLocal(event.position)[_axis] - _pointerStart;
  // Within the ends both values agree; 100 units past an end, the content moves 35.
  MoveTo(Lerp(Confined(wanted), wanted, PULL_PAST_END));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_draggingFinger == event.fingerId) _draggingFinger.reset();
}

void ScrollView::OnWheel(float notches) {
  _velocity = 0;
  const float towardsStart = _axis == Axis::Vertical ? -1 : 1;
  MoveTo(Confined(Position() + notches * UNITS_PER_NOTCH * towardsStart));
}

void ScrollView::OnLateUpdate() {
  if (Time::Delta() <= 0) return;
  if (_draggingFinger) {
    const float measured = (Position() - _lastPosition) / Time::Delta();
    // Holding the finger still measures 0, so the velocity fades and letting go does not fling the
    // content.
    _velocity = Lerp(measured, _velocity, RemainingAfterFrame(VELOCITY_TRACKING_RATE));
    _lastPosition = Position();
    return;
  }

  if (std::abs(_velocity) < RESTING_SPEED) _velocity = 0;
  const float coasted = Position() + _velocity * Time::Delta();
  const float confined = Confined(coasted);
  const float excess = (coasted - confined) * RemainingAfterFrame(SPRING_RATE);
  // Within this distance it goes straight to the end; decay alone would never quite arrive.
  const bool isPastEnd = std::abs(excess) > RESTING_DISTANCE;
  _velocity *= RemainingAfterFrame(coasted != confined ? BRAKING_RATE : FRICTION_RATE);
  MoveTo(isPastEnd ? confined + excess : confined);
}

void ScrollView::OnDisabled() {
  _draggingFinger.reset();
  _velocity = 0;
}

void ScrollView::MoveTo(float position) {
  Vec2 moved = _content->AnchoredPosition();
  moved[_axis] = position;
  _content->SetAnchoredPosition(moved);
}

float ScrollView::Confined(float position) const {
  // Worked out from the sizes alone: going through the content's own position would feed rounding
  // errors back into it, and the view would never come to rest.
  const float viewLength = Object().Size()[_axis];
  const float length = _content->Size()[_axis];
  const float pivot = _content->Pivot()[_axis];
  const float anchor = Lerp(_content->AnchorMin()[_axis], _content->AnchorMax()[_axis], pivot);
  // With a view of 100, content of 300 and its pivot and anchors at 1, the low edges meet at 200
  // and the high ones at 0.
  const float lowEdgesMeet = length * pivot - viewLength * anchor;
  const float highEdgesMeet = lowEdgesMeet + viewLength - length;
  // `std::clamp` needs its bounds in order, and they swap when the content is shorter than the
  // view.
  if (length > viewLength) return std::clamp(position, highEdgesMeet, lowEdgesMeet);
  return _axis == Axis::Vertical ? highEdgesMeet : lowEdgesMeet;
}

}  // namespace Engine
