#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <variant>
#include <vector>

#include "engine/input/touch.h"
#include "engine/input/wheel_pinch.h"

namespace Engine {

/// The keys and mouse buttons that the game knows. Escape is the back key.
enum class Key {
  Escape,
  Space,
  LeftShift,
  Equals,
  Minus,
  Left,
  Right,
  Up,
  Down,
  MouseLeft,
  MouseRight
};

/// A finger on a touch screen comes down (`Began`), moves, lifts (`Ended`) or is cancelled.
struct FingerEvent {
  std::int64_t finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

struct MouseMoveEvent {
  Vec2 position;
};

struct KeyEvent {
  Key key = Key::Escape;
  bool down = false;
};

/// Positive notches turn away from the player.
struct WheelEvent {
  float notches = 0;
};

using InputEvent = std::variant<FingerEvent, MouseMoveEvent, KeyEvent, WheelEvent>;

/// The state of the fingers, mouse and keys, which stays the same throughout a frame. Positions are
/// screen pixels from the bottom left. The mouse is one more finger while its left button is held.
/// A frame sees at most one change of a key or finger, so no press is too short to be noticed.
class Input {
 public:
  /// Queues an event for the coming frames. The window and tests both feed input through here.
  static void Push(const InputEvent& event);

  /// In the order in which they came down. A finger is still listed in the frame in which it lifts.
  static const std::vector<Touch>& Touches();
  /// Whether a real finger has been seen.
  static bool HasTouchScreen();

  /// Where the mouse, or the finger that moved last, is.
  static Vec2 PointerPosition();
  /// The notches turned in this frame.
  static float Wheel();

  static bool IsHeld(Key key);
  static bool WentDown(Key key);
  static bool WentUp(Key key);
  /// -1, 0 or 1, from the arrow keys.
  static float KeyAxis(Axis axis);

  /// Takes in the queued events that belong to this frame.
  void BeginFrame();
  /// Plays this frame's turn of the wheel as a pinch, unless a finger is down.
  void PinchWithWheel();
  /// Drops what is queued; the next frame sees every finger cancelled and every key released.
  void ReleaseEverything();

 private:
  struct Finger {
    std::int64_t source = 0;
    Touch touch;
  };

  // Each gives false, and changes nothing, if the event has to wait for the next frame.
  bool Apply(const FingerEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const KeyEvent& event);
  bool Apply(const WheelEvent& event);

  bool AddFinger(const FingerEvent& event);

  std::deque<InputEvent> _queue;
  std::vector<Finger> _fingers;
  std::vector<Touch> _touches;
  WheelPinch _pinch;
  std::set<Key> _held;
  std::set<Key> _changed;
  Vec2 _pointer;
  float _wheel = 0;
  bool _hasTouchScreen = false;
};

}  // namespace Engine
