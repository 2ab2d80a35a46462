#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/random/random.h"
#include "support/launched_game.h"

namespace Testing {

/// A player with no plan and no patience, who also minimises the window, sets the clock and quits.
/// The same seed gives the same moves in the same game.
class Monkey {
 public:
  Monkey(LaunchedGame& game, int seed) : _game(&game), _random(seed) {}

  /// Launches the game, with its own draws seeded too, and does not wait for it.
  void Launch();
  /// Makes one move, which takes some frames and may leave fingers on the screen.
  void Move();
  /// Takes every finger off the screen.
  void LetGo();

  /// Frames of all launches together.
  std::int64_t Frames() const { return _frames; }
  /// The last moves, a line each.
  std::string Trail() const;

  /// The controls that a finger could reach.
  static std::vector<const Engine::SceneObject*> ControlsInReach();
  /// The difference that is next to be found; null if no picture is shown or none is left.
  static const Veldra::Gameplay::Difference* NextDifference();

 private:
  static constexpr int FINGERS = 3;

  void TapControl();
  void TapTwoControlsAtOnce();
  void TapDifference();
  void TapAnywhere();
  void Drag();
  void Pinch();
  void TurnWheel();
  void FidgetWithFinger();
  void PressBack();
  void Minimise();
  void Resize();
  void SetCalendar();
  void Stutter();
  void Wait();
  void Look();

  Engine::Vec2 AnyPoint();
  Engine::Vec2Int AnyScreen();
  template <class Choices>
  auto AnyOf(const Choices& choices) {
    return choices[_random.Range(0, static_cast<int>(choices.size()))];
  }
  void Note(const std::string& move);

  LaunchedGame* _game;
  Engine::RandomGenerator _random;
  std::int64_t _frames = 0;
  std::deque<std::string> _trail;
};

}  // namespace Testing
