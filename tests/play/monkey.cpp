/*
 * Plays the game at random, from single taps to clock jumps and fresh launches. Move draws one
 * habit by weight, the habit notes itself in the trail and drives the game for some frames, and
 * Look then paints the result. The choices come from one seeded generator, which also seeds the
 * game's own at launch, so a run can be repeated. Launch has to come before the first move, as it
 * begins the game and hooks up the frame counter.
 */
#include "play/monkey.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstddef>

#include "engine/core/frame.h"
#include "engine/display/screen.h"
#include "engine/tasks/background.h"
#include "engine/widgets/controls.h"

namespace Testing {
namespace {

using Engine::FingerEvent;
using Engine::Input;
using Engine::SceneObject;
using Engine::TouchPhase;
using Engine::Vec2;
using Engine::Vec2Int;

constexpr std::size_t TRAIL_LENGTH = 30;

// Besides usual portrait and landscape sizes there is a very narrow strip and a window of a single
// pixel, where layouts have next to no room.
constexpr std::array<Vec2Int, 7> SCREENS{
    {{360, 640}, {540, 960}, {400, 900}, {768, 1024}, {960, 540}, {90, 700}, {1, 1}}};

constexpr int MINUTE = 60;
constexpr int DAY = 24 * 60 * MINUTE;
// In seconds, from one second to 40 days. Both the time spent minimised and the jumps of the
// calendar are drawn from here.
constexpr std::array LAPSES{1, MINUTE, 90 * MINUTE, DAY, 40 * DAY};

// A control counts as reachable if the first thing hit at its middle is the control itself or
// something inside it, such as its label. One covered by a popup fails, and so does one whose
// middle is hit by nothing.
bool IsInReach(const SceneObject& object) {
  const auto hits = Engine::View::HitTest(Player::MiddleOf(object));
  return !hits.empty() && Engine::View::IsWithin(hits.front(), &object);
}

}  // namespace

void Monkey::Launch() {
  Note("launch");
  _game->Begin(AnyScreen());
  // The seed is drawn from the monkey's own generator, so a later launch gets another seed and the
  // whole run still repeats.
  Engine::SharedRandom() = Engine::RandomGenerator(_random.Range(0, 1'000'000));
  // Whatever a frame hands to the workers arrives in the next, however busy the machine is.
  Engine::Frame::On(Engine::Phase::Input).Add([this] {
    Engine::FinishBackgroundWork();
    // Counted within the frame itself, so frames run inside helpers such as Tap or Drag are
    // included. The count is not reset by a launch.
    ++_frames;
  });
}

void Monkey::Move() {
  struct Habit {
    int weight;
    void (Monkey::*move)();
  };
  static constexpr std::array<Habit, 16> HABITS{{{110, &Monkey::TapControl},
                                                 {20, &Monkey::TapTwoControlsAtOnce},
                                                 {110, &Monkey::TapDifference},
                                                 {25, &Monkey::TapAnywhere},
                                                 {20, &Monkey::Drag},
                                                 {15, &Monkey::Pinch},
                                                 {8, &Monkey::TurnWheel},
                                                 {15, &Monkey::FidgetWithFinger},
                                                 {25, &Monkey::LetGo},
                                                 {25, &Monkey::PressBack},
                                                 {8, &Monkey::Minimise},
                                                 {8, &Monkey::Resize},
                                                 {4, &Monkey::SetCalendar},
                                                 {6, &Monkey::Stutter},
                                                 {100, &Monkey::Wait},
                                                 {1, &Monkey::Launch}}};
  int total = 0;
  for (const auto& habit : HABITS) total += habit.weight;
  // The weights add up to 500, and the upper bound is not drawn. A draw of 135 falls to 25, then
  // to 5, then below zero at the third habit, TapDifference. Launch, with weight 1, comes up once
  // in 500 moves on average.
  int draw = _random.Range(0, total);
  for (const auto& [weight, move] : HABITS) {
    draw -= weight;
    if (draw < 0) {
      (this->*move)();
      break;
    }
  }
  Look();
}

void Monkey::LetGo() {
  Note("let go");
  // No record is kept of which fingers are down, so all of them are cancelled, whether they touch
  // the screen or not. The step afterwards lets the game take the events in.
  for (int finger = 0; finger < FINGERS; ++finger) {
    Input::Push(FingerEvent{finger, TouchPhase::Cancelled, {}});
  }
  _game->Step();
}

std::string Monkey::Trail() const { return fmt::format("{}", fmt::join(_trail, "\n")); }

std::vector<const SceneObject*> Monkey::ControlsInReach() {
  std::vector<const SceneObject*> controls;
  for (const auto* control :
       Engine::Scenes::Instance().World().GetAllInChildren<Engine::Control>()) {
    const auto& object = control->Object();
    if (Engine::View::IsShown(object) && IsInReach(object)) controls.push_back(&object);
  }
  return controls;
}

const Veldra::Gameplay::Difference* Monkey::NextDifference() {
  // The current level is asked for its picture only while one is on the screen.
  const auto* picture =
      Player::Sees("TopPicture") ? LaunchedGame::CurrentLevel().Picture() : nullptr;
  return picture ? picture->GetNotFoundDifference() : nullptr;
}

// Touching

void Monkey::TapControl() {
  const auto controls = ControlsInReach();
  // Nothing can be drawn from an empty list, so the move turns into a wait and is noted as one.
  if (controls.empty()) return Wait();
  const auto* control = AnyOf(controls);
  const int times = AnyOf(std::array{1, 1, 1, 2, 3});
  Note(fmt::format("tap {} x{}", control->Name(), times));
  // The point is taken before the first tap, because that tap may remove the control. The later
  // taps then land on whatever has taken its place.
  const Vec2 point = Player::MiddleOf(*control);
  for (int i = 0; i < times; ++i) _game->Tap(point);
}

void Monkey::TapTwoControlsAtOnce() {
  const auto controls = ControlsInReach();
  if (controls.empty()) return Wait();
  // The two draws are independent and may give the same control, which is then pressed by two
  // fingers.
  const std::array pair{AnyOf(controls), AnyOf(controls)};
  Note(fmt::format("tap {} and {}", pair[0]->Name(), pair[1]->Name()));
  const std::array points{Player::MiddleOf(*pair[0]), Player::MiddleOf(*pair[1])};
  // Both fingers go down in one frame and come up in the next, so the game meets two presses at
  // the same time.
  for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::Push(FingerEvent{0, phase, points[0]});
    Input::Push(FingerEvent{1, phase, points[1]});
    _game->Step();
  }
}

void Monkey::TapDifference() {
  const auto* difference = NextDifference();
  if (!difference) return Wait();
  Note("tap a difference");
  _game->Tap(AnyOf(std::array{&difference->TopView(), &difference->BottomView()})
                 ->Object()
                 .WorldPosition());
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
  _game->Tap(point);
}

void Monkey::Drag() {
  Note("drag");
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  const int frames = _random.Range(1, 15);
  // One drag in four is made with two fingers.
  if (_random.Range(0, 4) == 0) {
    _game->SwipeWithTwoFingers(from, to, frames);
  } else {
    _game->Drag(from, to, frames);
  }
}

void Monkey::Pinch() {
  // The gaps include none at all and one wider than most of the screens, and both draws may give
  // the same gap.
  constexpr std::array GAPS{0.F, 1.F, 60.F, 200.F, 900.F};
  Note("pinch");
  const Vec2 center = AnyPoint();
  const float fromGap = AnyOf(GAPS);
  const float toGap = AnyOf(GAPS);
  _game->Pinch(center, fromGap, toGap, _random.Range(1, 15));
}

void Monkey::TurnWheel() {
  Note("turn the wheel");
  _game->MoveMouse(AnyPoint());
  // Gives whole turns from -8 to 8, and 0 is among them.
  Input::Push(Engine::WheelEvent{static_cast<float>(_random.Range(-8, 9))});
  _game->Step();
}

void Monkey::FidgetWithFinger() {
  const int finger = _random.Range(0, FINGERS);
  const auto phase = AnyOf(std::array{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended});
  Note(fmt::format("finger {} in phase {}", finger, static_cast<int>(phase)));
  // The phase is drawn without regard to the finger's state, so a finger may move or lift without
  // having touched, or touch twice. One that has begun stays down for later moves.
  Input::Push(FingerEvent{finger, phase, AnyPoint()});
  _game->Step();
}

void Monkey::PressBack() {
  Note("back");
  _game->Press(Engine::Key::Escape);
}

// The world around the game

void Monkey::Minimise() {
  const int seconds = AnyOf(LAPSES);
  Note(fmt::format("minimise for {} s", seconds));
  _game->App().SetPaused(true);
  _game->Clock().Advance(seconds);
  // Runs none, one or two frames while paused, so the game may also resume without a frame in
  // between.
  _game->Step(_random.Range(0, 3));
  _game->App().SetPaused(false);
}

void Monkey::Resize() {
  const Vec2Int screen = AnyScreen();
  Note(fmt::format("resize to {} x {}", screen.x, screen.y));
  _game->Resize(screen.x, screen.y);
}

void Monkey::SetCalendar() {
  const int direction = AnyOf(std::array{-1, 1});
  const std::chrono::seconds jump(direction * AnyOf(LAPSES));
  Note(fmt::format("move the calendar by {} s", jump.count()));
  // Moves the calendar alone, backwards as often as forwards. Minimise advances the clock instead,
  // which only goes forwards.
  _game->Clock().SetUtc(_game->Clock().UtcNow() + jump);
}

/// Frames as long as they can be, which also runs the countdown out sooner.
void Monkey::Stutter() {
  Note("stutter");
  // Between 1 and 119 frames, each with a whole second added before it.
  for (int frames = _random.Range(1, 120); frames > 0; --frames) {
    _game->Clock().Advance(1);
    _game->Step();
  }
}

void Monkey::Wait() {
  const int frames = AnyOf(std::array{1, 2, 5, 10, 20, 45});
  Note(fmt::format("wait {} frames", frames));
  _game->Step(frames);
}

/// A test draws nothing by itself, and a widget can go wrong as it describes its look.
void Monkey::Look() { Engine::View::Paint(); }

/// It may lie a little outside the window, as the mouse can while its button is held.
Vec2 Monkey::AnyPoint() {
  const auto along = [this](int length) {
    // The factor runs from -0.05 to 1.05: on a width of 540 the points lie between -27 and 567.
    return static_cast<float>(length) * (1.1F * _random.Fraction() - 0.05F);
  };
  const Vec2Int screen = Engine::Screen::Size();
  return {along(screen.x), along(screen.y)};
}

Vec2Int Monkey::AnyScreen() { return AnyOf(SCREENS); }

void Monkey::Note(const std::string& move) {
  // Noted before the move is made, so after a failure the last line names the move that was under
  // way.
  _trail.push_back(fmt::format("{:>8}  {}", _frames, move));
  if (_trail.size() > TRAIL_LENGTH) _trail.pop_front();
}

}  // namespace Testing
