/*
 * Holds the lessons played on a level: finding a difference, using the hint and zooming. Each one
 * subscribes to the picture and puts up signs when it starts, and its `CleanUp` undoes that. They
 * also hand on the state of the hint button, which one step may leave switched off for the next.
 */
#include "game/tutorial/tutorial_steps.h"

#include <utility>

#include "game/level/game.h"
#include "game/widgets/placement.h"
#include "ui/input/input_manager.h"

namespace Veldra::Core::Tutorial::TutorialSteps {
namespace {

using Controllers::InputController::InputManager;

/// In degrees: the hand reaches down to a button at the foot of the screen.
constexpr float POINTING_DOWN = 200;

}  // namespace

void LevelStep::OnStepStart() {
  _game =
      SceneManagement::SceneController::Instance().GetSceneModule<SceneManagement::Modules::Game>();
  // Takes any arguments, so that one handler fits both events.
  const auto complete = [this](auto&&... /*tap*/) { Complete(); };
  _game->Picture()->OnFound.Add(this, complete);
  _game->Picture()->OnFail.Add(this, complete);
  if (caption) caption->SetActive(true);
}

void LevelStep::CleanUp() {
  // The list is emptied as the signs go, so none is destroyed twice.
  for (const auto& sign : std::exchange(_signs, {})) sign->Destroy();
  // Without this, a finished step would go on hearing the picture's events.
  _game->Picture()->OnFound.RemoveAll(this);
  _game->Picture()->OnFail.RemoveAll(this);
  if (caption) caption->SetActive(false);
}

Engine::SceneObject& LevelStep::PutUpSign(const Engine::Template& sign, Engine::SceneObject& over) {
  auto& object = Object().Instantiate("Sign", sign);
  UI::Pin::To(object, over);
  _signs.emplace_back(&object);
  return object;
}

void FoundFirstStep::OnStepStart() {
  LevelStep::OnStepStart();
  _game->ShowHint(/*playSound=*/false);
  // Null when nothing is left to find; the step then runs without signs.
  if (const auto* difference = _game->Picture()->GetNotFoundDifference()) {
    PutUpSign(tapPrefab, difference->TopView().Object());
    PutUpSign(tapPrefab, difference->BottomView().Object());
  }
  hintButton->SetInteractable(false);
}

void FoundFirstStep::OnStepComplete() {
  CleanUp();
  _game->HideHint();
}

void FoundFirstStep::OnStepReset() {
  CleanUp();
  // Only a broken-off step gives the button back here. After a completed one it stays off until
  // `UseHintStep` starts and switches it on.
  hintButton->SetInteractable(true);
}

void UseHintStep::OnStepStart() {
  LevelStep::OnStepStart();
  hintButton->SetInteractable(true);
  hintButton->Clicked.Add(this, &UseHintStep::Complete);
  PutUpSign(tapPrefab, hintButton->Object()).SetRotation(POINTING_DOWN);
  // As the first sibling, the highlight lies behind the hand.
  PutUpSign(highlightPrefab, hintButton->Object()).SetSiblingIndex(0);
  fade->Object().SetActive(true);
}

// Called through the base class both on completion and on reset, so this one override serves both
// ends.
void UseHintStep::CleanUp() {
  hintButton->Clicked.RemoveAll(this);
  LevelStep::CleanUp();
  fade->Object().SetActive(false);
}

void ZoomStep::OnStepStart() {
  LevelStep::OnStepStart();
  // The hint from the step before would block the very pinch that this one asks for.
  InputManager::Controller().UnblockInput();
  hintButton->SetInteractable(false);
  PutUpSign(zoomPrefab, _game->Picture()->TopView().ZoomContainer());
  PutUpSign(zoomPrefab, _game->Picture()->BottomView().ZoomContainer());
}

void ZoomStep::OnStepUpdate() {
  // Asked every frame; the slightest spreading of the fingers is enough.
  if (InputManager::Controller().Zoom() > 0) Complete();
}

void ZoomStep::OnStepComplete() {
  CleanUp();
  _game->HideHint();
}

void ZoomStep::CleanUp() {
  LevelStep::CleanUp();
  hintButton->SetInteractable(true);
}

}  // namespace Veldra::Core::Tutorial::TutorialSteps
