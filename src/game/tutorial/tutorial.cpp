/*
 * Runs lessons one after another as routines that advance once a frame. `Tutorial::Run` starts a
 * step, waits until its routine has ended, reports it and moves on.
 */
#include "game/tutorial/tutorial.h"

#include <fmt/core.h>

#include <utility>

#include "game/current_game.h"

namespace Veldra::Core::Tutorial {

Engine::Routine TutorialStep::Play() {
  _complete = false;
  _stepRoutine = StartRoutine(Run());
  return _stepRoutine;
}

void TutorialStep::Reset() {
  if (!std::exchange(_started, false)) return;
  _stepRoutine.Stop();
  OnStepReset();
}

Engine::Task<> TutorialStep::Run() {
  _started = true;
  OnStepStart();
  // `Complete` only sets a flag, so the step ends when the loop next looks at it, not inside the
  // player's tap.
  while (!_complete) {
    OnStepUpdate();
    co_await Engine::NextFrame();
  }
  OnStepComplete();
}

void Tutorial::Play() {
  Reset();
  _tutorialRoutine = StartRoutine(Run());
}

void Tutorial::Reset() {
  if (!IsActive()) return;
  // The outer routine stops first, or it could take the broken-off step for a finished one and
  // start the next.
  _tutorialRoutine.Stop();
  _steps.at(_currentStepIndex)->Reset();
  _currentStepIndex = 0;
}

Engine::Task<> Tutorial::Run() {
  for (_currentStepIndex = 0; _currentStepIndex < _steps.size(); ++_currentStepIndex) {
    const Engine::Routine step = _steps[_currentStepIndex]->Play();
    while (step.Running()) co_await Engine::NextFrame();
    ReportClick(fmt::format("tutorial_step_{}", _currentStepIndex));
  }
  OnFinish();
}

}  // namespace Veldra::Core::Tutorial
