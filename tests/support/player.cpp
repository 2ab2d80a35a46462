/*
 * Turns a player's gestures into input events and steps the app so that they take effect. Gestures
 * of whole strokes go through Perform and single events through Send, and both return only after
 * the frames have run. The lookups read the scene tree as the last step left it, and pass over
 * what is not shown.
 */
#include "support/player.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/display/screen.h"
#include "engine/graphics/image_codec.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text.h"
#include "engine/widgets/view.h"

namespace Testing {

using Engine::FingerEvent;
using Engine::Input;
using Engine::SceneObject;
using Engine::TouchPhase;
using Engine::Vec2;

// With no frames of movement, the finger comes down in one step and lifts in the next.
void Player::Tap(Vec2 point) { Perform({{point, point}}, 0); }

void Player::Drag(Vec2 from, Vec2 to, int frames) { Perform({{from, to}}, frames); }

void Player::SwipeWithTwoFingers(Vec2 from, Vec2 to, int frames) {
  constexpr Vec2 APART{40, 0};
  Perform({{from - APART, to - APART}, {from + APART, to + APART}}, frames);
}

// Half of each gap lies on either side of the center: a gap of 100 around x = 360 puts the fingers
// at 310 and 410.
void Player::Pinch(Vec2 center, float fromGap, float toGap, int frames) {
  const Vec2 from{fromGap / 2, 0};
  const Vec2 to{toGap / 2, 0};
  Perform({{center - from, center - to}, {center + from, center + to}}, frames);
}

void Player::FingerDown(Vec2 point, int finger) {
  Send(FingerEvent{finger, TouchPhase::Began, point});
}

void Player::FingerMove(Vec2 point, int finger) {
  Send(FingerEvent{finger, TouchPhase::Moved, point});
}

void Player::FingerUp(Vec2 point, int finger) {
  Send(FingerEvent{finger, TouchPhase::Ended, point});
}

// Down and up go in separate frames.
void Player::Press(Engine::Key key) {
  Send(Engine::KeyEvent{key, true});
  Send(Engine::KeyEvent{key, false});
}

void Player::MoveMouse(Vec2 point) { Send(Engine::MouseMoveEvent{point}); }

void Player::TurnWheel(Vec2 point, float notches) {
  MoveMouse(point);
  Send(Engine::WheelEvent{notches});
  // Send has already stepped once. This steps at least once more, and goes on while the first
  // touch is a simulated one.
  do {
    _app->Step();
  } while (!Input::Touches().empty() && Input::Touches().front().simulated);
}

void Player::Resize(int width, int height) {
  Engine::Screen::Resize({width, height});
  _app->Step();
}

SceneObject* Player::Find(std::string_view name) {
  // The test for being shown is part of the search, so a hidden object does not mask a shown one
  // of the same name.
  return Engine::Scenes::Instance().World().FindIf([name](const SceneObject& object) {
    return object.Name() == name && Engine::View::IsShown(object);
  });
}

SceneObject& Player::Require(std::string_view name) {
  if (SceneObject* object = Find(name)) return *object;
  throw std::runtime_error(fmt::format("Nothing called \"{}\" is shown.", name));
}

std::vector<std::string> Player::Texts() {
  std::vector<std::string> texts;
  for (const auto* text : Engine::Scenes::Instance().World().GetAllInChildren<Engine::Text>()) {
    if (text->Enabled() && Engine::View::IsShown(text->Object())) texts.push_back(text->GetText());
  }
  return texts;
}

Vec2 Player::MiddleOf(const SceneObject& object) {
  const auto [toScreen, rect] = object.WorldPlacement();
  return toScreen.MapPoint(rect.Center());
}

Engine::Bitmap Player::Screenshot() { return *Engine::Screen::Capture()->Picture(); }

void Player::SaveScreenshot(const std::filesystem::path& png) {
  Engine::SavePng(Screenshot(), png);
}

// All fingers' events are pushed before the step, so they move in the same frame. Numbering starts
// from 0 in each frame, which keeps a stroke on the same finger throughout. A gesture of 10 frames
// takes 12 steps: one down, ten moves, one up.
void Player::Perform(const std::vector<Stroke>& strokes, int frames) {
  const auto frame = [&](TouchPhase phase, float progress) {
    int finger = 0;
    for (const auto& [from, to] : strokes) {
      Input::Push(FingerEvent{finger++, phase, Lerp(from, to, progress)});
    }
    _app->Step();
  };
  frame(TouchPhase::Began, 0);
  // Progress runs from 1/frames to 1, so the last move already reaches the end point. With 0
  // frames the loop is skipped and nothing is divided by zero.
  for (int i = 1; i <= frames; ++i) frame(TouchPhase::Moved, static_cast<float>(i) / frames);
  frame(TouchPhase::Ended, 1);
}

void Player::Send(const Engine::InputEvent& event) {
  Input::Push(event);
  _app->Step();
}

}  // namespace Testing
