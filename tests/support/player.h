#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/test_app.h"

namespace Testing {

/// Someone at the screen of a `TestApp`, with real fingers and eyes. Each action steps the frames
/// that it takes. Nothing is drawn but screenshots, so it is fast and needs no display. Points are
/// screen pixels from the bottom left; the screen starts at the design size, 720 x 1280.
class Player {
 public:
  static constexpr int GESTURE_FRAMES = 10;

  explicit Player(TestApp& app) : _app(&app) {}

  void Tap(Engine::Vec2 point);
  /// Taps its middle, and so whatever covers that.
  void Tap(const Engine::SceneObject& object) { Tap(MiddleOf(object)); }
  /// Taps the shown object of that name; there being none is an exception.
  void Tap(std::string_view name) { Tap(Require(name)); }

  void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = GESTURE_FRAMES);
  void SwipeWithTwoFingers(Engine::Vec2 from, Engine::Vec2 to, int frames = GESTURE_FRAMES);
  /// Two fingers, side by side, go from one distance apart to another.
  void Pinch(Engine::Vec2 center, float fromGap, float toGap, int frames = GESTURE_FRAMES);

  // One frame each, for looking at a gesture part-way.
  void FingerDown(Engine::Vec2 point, int finger = 0);
  void FingerMove(Engine::Vec2 point, int finger = 0);
  void FingerUp(Engine::Vec2 point, int finger = 0);

  void Press(Engine::Key key);
  void MoveMouse(Engine::Vec2 point);
  /// Turns the wheel, and waits for the pinch that it may be played as.
  void TurnWheel(Engine::Vec2 point, float notches);
  void Resize(int width, int height);

  /// The first object of that name that is shown, or null.
  static Engine::SceneObject* Find(std::string_view name);
  static Engine::SceneObject& Require(std::string_view name);
  static bool Sees(std::string_view name) { return Find(name) != nullptr; }
  /// Every text that is shown, in tree order.
  static std::vector<std::string> Texts();
  static Engine::Vec2 MiddleOf(const Engine::SceneObject& object);

  static Engine::Bitmap Screenshot();
  static void SaveScreenshot(const std::filesystem::path& png);

 private:
  struct Stroke {
    Engine::Vec2 from;
    Engine::Vec2 to;
  };

  void Perform(const std::vector<Stroke>& strokes, int frames);
  void Send(const Engine::InputEvent& event);

  TestApp* _app;
};

}  // namespace Testing
