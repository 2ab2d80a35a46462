/*
 * Counts the seconds down, shows them, and ticks once few are left. UpdateTimer does nothing while
 * the clock stands, and stops it before raising OnTimeIsUp, so a handler may set it anew. The
 * alert flag links display and sound: UpdateView keeps it current even on a standing clock, and
 * Pause(false) reads it to resume the tick.
 */
#include "game/level/game_timer.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "game/sound/sound_manager.h"

namespace Veldra::UI::HUD {
namespace {

using Core::SoundManager;
using Core::Sounds::TICK;

constexpr int SECONDS_PER_MINUTE = 60;
constexpr double PENALTY_LIFETIME = 2;

}  // namespace

void GameTimer::Set(float seconds) {
  _secondsLeft = seconds;
  _totalTime = 0;
  _isActive = false;
  UpdateView();
}

void GameTimer::Pause(bool paused) {
  _isActive = !paused;
  if (paused) {
    SoundManager::Stop(TICK);
  } else if (_alert) {
    SoundManager::Play(TICK);
  }
}

void GameTimer::Stop() {
  _secondsLeft = 0;
  Pause(true);
}

void GameTimer::MinusTime(float seconds) {
  _secondsLeft -= seconds;
  // Run at once, so that a penalty larger than the time left ends the countdown here.
  UpdateTimer();
  StartRoutine(ShowPenalty());
}

void GameTimer::UpdateTimer() {
  if (!_isActive) return;
  _secondsLeft -= Engine::Time::Delta();
  _totalTime += Engine::Time::Delta();
  if (TimeIsUp()) {
    // Sets the count to 0, so an overshoot is not displayed as a negative time.
    Stop();
    OnTimeIsUp();
  }
  UpdateView();
}

void GameTimer::UpdateView() {
  // Fractions are cut off: 75.9 seconds show as 01:15.
  const auto seconds = static_cast<int>(_secondsLeft);
  const bool warning = warningThreshold >= seconds;
  if (warning != _alert && _isActive) warning ? SoundManager::Play(TICK) : SoundManager::Stop(TICK);
  _alert = warning;
  _text->SetText(
      fmt::format("{:02}:{:02}", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE));
  _text->SetColor(warning ? warningColor : color);
  _animator->SetBool(ALERT, warning);
}

void GameTimer::OnCreated() {
  _text = &Object().Require<Engine::Text>();
  _animator = &Object().Require<Engine::AnimationController>();
}

Engine::Task<> GameTimer::ShowPenalty() {
  const Engine::Handle<Engine::SceneObject> penalty =
      &Object().Instantiate("Penalty", minusTimerAnimation);
  co_await Engine::Seconds(PENALTY_LIFETIME);
  // The penalty's object may be gone before the wait is over.
  if (penalty) penalty->Destroy();
}

}  // namespace Veldra::UI::HUD
