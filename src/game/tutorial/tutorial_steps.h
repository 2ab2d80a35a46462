#pragma once

#include <vector>

#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "game/tutorial/tutorial.h"

namespace Veldra::SceneManagement::Modules {
class Game;
}

namespace Veldra::Core::Tutorial::TutorialSteps {

/// What the steps share: any find or miss completes them, so nobody is ever stuck in one, and
/// their signs go when they end.
class LevelStep : public TutorialStep {
 public:
  /// Says in words what to do, while the step runs.
  Engine::Handle<Engine::SceneObject> caption;

 protected:
  void OnStepStart() override;
  void OnStepComplete() override { CleanUp(); }
  void OnStepReset() override { CleanUp(); }
  virtual void CleanUp();
  Engine::SceneObject& PutUpSign(const Engine::Template& sign, Engine::SceneObject& over);

  Engine::Handle<SceneManagement::Modules::Game> _game;

 private:
  std::vector<Engine::Handle<Engine::SceneObject>> _signs;
};

/// Points at the first difference.
class FoundFirstStep : public LevelStep {
 public:
  Engine::Template tapPrefab;
  Engine::Handle<Engine::Button> hintButton;

 private:
  void OnStepStart() override;
  void OnStepComplete() override;
  void OnStepReset() override;
};

/// Points at the hint button, and dims the rest. Taps go through the dimming.
class UseHintStep : public LevelStep {
 public:
  Engine::Template tapPrefab;
  Engine::Template highlightPrefab;
  Engine::Handle<Engine::Button> hintButton;
  Engine::Handle<Engine::Image> fade;

 private:
  void OnStepStart() override;
  void CleanUp() override;
};

/// Shows a pinch on both pictures, until the player spreads two fingers. The hint button rests
/// meanwhile, so that no new hint blocks the pinch again.
class ZoomStep : public LevelStep {
 public:
  Engine::Template zoomPrefab;
  Engine::Handle<Engine::Button> hintButton;

 private:
  void OnStepStart() override;
  void OnStepUpdate() override;
  void OnStepComplete() override;
  void CleanUp() override;
};

}  // namespace Veldra::Core::Tutorial::TutorialSteps
