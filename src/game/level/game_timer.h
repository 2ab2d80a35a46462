#pragma once

#include "engine/animation/animation_controller.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/text.h"

namespace Veldra::UI::HUD {

/// The level's countdown, shown in its object's text. Its last seconds tick, and set the boolean
/// "Alert" of its object's animation controller.
class GameTimer : public Engine::Component {
 public:
  static constexpr const char* ALERT = "Alert";

  Engine::Color color;
  Engine::Color warningColor;
  /// In whole seconds.
  int warningThreshold = 30;
  /// Appears for a moment whenever time is taken away.
  Engine::Template minusTimerAnimation;

  Engine::Event<> OnTimeIsUp;

  float SecondsLeft() const { return _secondsLeft; }
  /// The seconds that it has run since it was last set.
  float TotalTime() const { return _totalTime; }
  void SetTotalTime(float seconds) { _totalTime = seconds; }
  bool IsActive() const { return _isActive; }
  bool TimeIsUp() const { return _secondsLeft <= 0; }

  /// Leaves it standing.
  void Set(float seconds);
  void Go() { _isActive = true; }
  void Pause(bool paused);
  void Stop();
  void MinusTime(float seconds);

  void UpdateTimer();
  void UpdateView();

 private:
  void OnCreated() override;
  void OnUpdate() override { UpdateTimer(); }
  Engine::Task<> ShowPenalty();

  float _secondsLeft = 0;
  float _totalTime = 0;
  bool _isActive = false;
  bool _alert = false;
  Engine::Handle<Engine::Text> _text;
  Engine::Handle<Engine::AnimationController> _animator;
};

}  // namespace Veldra::UI::HUD
