/*
 * Turns a queue of events into a state that holds still for one frame. `BeginFrame` ages the
 * fingers, then feeds events in order to the `Apply` overloads until one answers false; that event
 * and those behind it stay queued, so order is kept across kinds of event. The left mouse button
 * passes through the finger code under an identifier of its own. The list of touches is rebuilt
 * last, and the wheel's simulated pair is added to that list only, not to the tracked fingers.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/global.h"

namespace Engine {
namespace {

constexpr std::int64_t MOUSE_FINGER = std::numeric_limits<std::int64_t>::min();

}  // namespace

void Input::Push(const InputEvent& event) { Global<Input>()._queue.push_back(event); }

const std::vector<Touch>& Input::Touches() { return Global<Input>()._touches; }

bool Input::HasTouchScreen() { return Global<Input>()._hasTouchScreen; }

Vec2 Input::PointerPosition() { return Global<Input>()._pointer; }

float Input::Wheel() { return Global<Input>()._wheel; }

bool Input::IsHeld(Key key) { return Global<Input>()._held.contains(key); }

// One change per key and frame is what lets the held state tell a press from a release.
bool Input::WentDown(Key key) { return Global<Input>()._changed.contains(key) && IsHeld(key); }

bool Input::WentUp(Key key) { return Global<Input>()._changed.contains(key) && !IsHeld(key); }

float Input::KeyAxis(Axis axis) {
  const bool horizontal = axis == Axis::Horizontal;
  return static_cast<float>(IsHeld(horizontal ? Key::Right : Key::Up)) -
         static_cast<float>(IsHeld(horizontal ? Key::Left : Key::Down));
}

void Input::BeginFrame() {
  _changed.clear();
  _wheel = 0;
  // Lifted fingers stay through the frame that reports them and go at the start of the next, which
  // also frees their numbers.
  std::erase_if(_fingers, [](const Finger& finger) { return finger.touch.IsOver(); });
  for (Finger& finger : _fingers) {
    finger.touch.phase = TouchPhase::Stationary;
    finger.touch.deltaPosition = {};
    finger.touch.deltaTime = Time::Delta();
  }

  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!_queue.empty() && std::visit(apply, _queue.front())) _queue.pop_front();

  _touches.clear();
  for (const Finger& finger : _fingers) _touches.push_back(finger.touch);
  _pinch.Advance(_pointer, _touches);
}

// Call it after `BeginFrame`, which sets the wheel's count; the pinch itself first shows in the
// following frame.
void Input::PinchWithWheel() {
  if (_fingers.empty()) _pinch.Turn(_wheel);
}

void Input::ReleaseEverything() {
  _queue.clear();
  _pinch.Stop();
  for (const Finger& finger : _fingers) {
    // Fingers are cancelled before keys are released, so the mouse button's own `Ended` finds its
    // finger already over and is swallowed.
    _queue.emplace_back(FingerEvent{finger.source, TouchPhase::Cancelled, finger.touch.position});
  }
  for (const Key key : _held) _queue.emplace_back(KeyEvent{key, false});
}

bool Input::Apply(const FingerEvent& event) {
  const auto finger = std::ranges::find(_fingers, event.finger, &Finger::source);
  if (finger == _fingers.end()) return event.phase != TouchPhase::Began || AddFinger(event);

  Touch& touch = finger->touch;
  if (touch.IsOver()) return event.phase != TouchPhase::Began;
  // Holds back whatever follows a landing, so that `Began` is visible for a whole frame.
  if (touch.phase == TouchPhase::Began) return false;

  // A finger's last movement gets a frame of its own, so that a quick flick is seen to be a drag.
  const bool lifts = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled;
  if (event.position != touch.position) {
    touch.deltaPosition += event.position - touch.position;
    touch.position = _pointer = event.position;
    touch.phase = TouchPhase::Moved;
  }
  // The lift stays queued with its position already taken. Down at x = 10 and up at x = 50 gives
  // `Began`, then `Moved` by 40, then `Ended`; on the repeat the positions match, so the 40 is not
  // counted twice.
  if (lifts && touch.phase == TouchPhase::Moved) return false;
  if (lifts) touch.phase = event.phase;
  return true;
}

bool Input::AddFinger(const FingerEvent& event) {
  _pinch.Stop();
  // The simulated pair uses numbers 0 and 1, so a real finger waits for the frame after that pair
  // lifts.
  if (_pinch.IsDown()) return false;

  int id = 0;
  while (std::ranges::any_of(_fingers, [id](auto& other) { return other.touch.fingerId == id; })) {
    ++id;
  }
  _fingers.push_back(
      {event.finger,
       {.fingerId = id, .position = event.position, .rawPosition = event.position, .tapCount = 1}});
  _pointer = event.position;
  _hasTouchScreen = _hasTouchScreen || event.finger != MOUSE_FINGER;
  return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
  if (!Apply(FingerEvent{MOUSE_FINGER, TouchPhase::Moved, event.position})) return false;
  _pointer = event.position;
  return true;
}

bool Input::Apply(const KeyEvent& event) {
  // Repeats of a key that is already in the reported state are consumed without effect.
  if (_held.contains(event.key) == event.down) return true;
  if (_changed.contains(event.key)) return false;
  if (event.key == Key::MouseLeft) {
    const TouchPhase phase = event.down ? TouchPhase::Began : TouchPhase::Ended;
    // If the finger has to wait, the key waits too, and neither set has been touched yet.
    if (!Apply(FingerEvent{MOUSE_FINGER, phase, _pointer})) return false;
  }
  _changed.insert(event.key);
  if (event.down) {
    _held.insert(event.key);
  } else {
    _held.erase(event.key);
  }
  return true;
}

bool Input::Apply(const WheelEvent& event) {
  _wheel += event.notches;
  return true;
}

}  // namespace Engine
