/*
 * Translates SDL's events into the engine's own and pushes them to Input. ForwardInput picks a
 * helper by the event's type. Fingers arrive as fractions of the window, while mouse positions are
 * first divided by windowSize; both then go through ToScreen.
 */
#include "engine/display/system_input.h"

#include <SDL_mouse.h>

#include <array>
#include <utility>

#include "engine/display/screen.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

// Two codes may share a key, as the back button does with Escape. A code that is not listed is
// dropped.
constexpr auto KEYS = std::to_array<std::pair<SDL_Keycode, Key>>({
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_MINUS, Key::Minus},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
});

/// The system gives positions from the top left.
Vec2 ToScreen(Vec2 fractionOfWindow) {
  // Input counts upwards from the bottom: on a screen of 720 by 1280, the fraction (0.25, 0.1)
  // becomes (180, 1152).
  return Vec2{fractionOfWindow.x, 1 - fractionOfWindow.y} * Screen::Size().ToVec2();
}

void ForwardFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // A touchpad reports fingers too, but it is already the mouse.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
      device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
    return;
  }
  Input::Push(FingerEvent{event.fingerId, phase, ToScreen({event.x, event.y})});
}

void ForwardMouseMove(Vec2Int position, Vec2 windowSize) {
  // A whole-numbered position stands for a square, so its middle is taken. With a window 360 wide
  // and a screen of 720, position 0 gives 1 rather than the very edge.
  const Vec2 middleOfPoint = position.ToVec2() + Vec2{0.5F, 0.5F};
  Input::Push(MouseMoveEvent{ToScreen(middleOfPoint / windowSize)});
}

void ForwardButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  // The move goes first, so that the pointer is already at the click when the button changes.
  ForwardMouseMove({event.x, event.y}, windowSize);
  Input::Push(KeyEvent{event.button == SDL_BUTTON_LEFT ? Key::MouseLeft : Key::MouseRight,
                       event.state == SDL_PRESSED});
}

void ForwardKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : KEYS) {
    // Repeats of a held key are passed on as further presses.
    if (code == event.keysym.sym) Input::Push(KeyEvent{key, event.state == SDL_PRESSED});
  }
}

}  // namespace

void ForwardInput(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_FINGERDOWN:
      return ForwardFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return ForwardFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return ForwardFinger(event.tfinger, TouchPhase::Ended);
    case SDL_MOUSEMOTION:
      return ForwardMouseMove({event.motion.x, event.motion.y}, windowSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ForwardButton(event.button, windowSize);
    case SDL_MOUSEWHEEL:
      // Keeps the fractions of a step that smooth wheels and touchpads send.
      return Input::Push(WheelEvent{event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ForwardKey(event.key);
    default:
      return;
  }
}

}  // namespace Engine
