#pragma once

#include <cstddef>
#include <vector>

#include "ui/panels/base_ui_object.h"

namespace Veldra::Core::Tutorial {

/// One lesson: it puts up its signs, waits for the player to act, and takes them down again.
class TutorialStep : public QuillonUI::Core::BaseUIObject {
 public:
  /// Gives the routine that ends with the step.
  Engine::Routine Play();
  /// Breaks off a step that is running.
  void Reset();
  virtual void Complete() { _complete = true; }

 protected:
  virtual void OnStepStart() {}
  virtual void OnStepUpdate() {}
  virtual void OnStepComplete() {}
  virtual void OnStepReset() {}

 private:
  Engine::Task<> Run();

  bool _started = false;
  bool _complete = false;
  Engine::Routine _stepRoutine;
};

/// Runs its steps in order, and reports each to the game data as a click when it is done.
class Tutorial : public Engine::Component {
 public:
  explicit Tutorial(std::vector<Engine::Handle<TutorialStep>> steps) : _steps(std::move(steps)) {}

  Engine::Event<> OnFinish;

  bool IsActive() const { return _tutorialRoutine.Running(); }
  /// Begins at the first step, whatever it was doing.
  void Play();
  /// Ends it unfinished.
  void Reset();

 private:
  Engine::Task<> Run();

  std::vector<Engine::Handle<TutorialStep>> _steps;
  std::size_t _currentStepIndex = 0;
  Engine::Routine _tutorialRoutine;
};

}  // namespace Veldra::Core::Tutorial
