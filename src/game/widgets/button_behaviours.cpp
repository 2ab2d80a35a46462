/*
 * Sounds and reports a button's clicks, and lets the back key stand in for a tap. Creation hooks
 * the click handler to the button's event; subclasses then poll the key on each update while their
 * own condition holds, and a press raises that same event, so key and finger share one path. A
 * frame number shared by the buttons decides which of them gets the press.
 */
#include "game/widgets/button_behaviours.h"

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/input/input.h"
#include "engine/widgets/view.h"
#include "game/current_game.h"
#include "game/level/game.h"
#include "game/sound/sound_manager.h"

namespace QuillonUI::Elements::ColorButton {
namespace {

struct BackKey {
  std::uint64_t usedInFrame = 0;
};

// A button whose centre is covered by something outside its object fails, since the first hit is
// then not within it.
bool CanBeTapped(const Engine::Button& button) {
  const auto placement = button.Object().WorldPlacement();
  const auto hits = Engine::View::HitTest(placement.toScreen.MapPoint(placement.rect.Center()));
  return button.IsInteractable() && !hits.empty() &&
         Engine::View::IsWithin(hits.front(), &button.Object());
}

}  // namespace

void ButtonBehaviour::ClickHandler() const {
  Veldra::Core::SoundManager::Play(Veldra::Core::Sounds::BUTTON_TAP);
  if (!_analyticsElementName.empty()) Veldra::ReportClick(_analyticsElementName);
}

void ButtonBehaviour::OnCreated() {
  _button = &Object().Require<Engine::Button>();
  _button->Clicked.Add(this, &ButtonBehaviour::ClickHandler);
}

void ButtonBehaviour::ClickOnBackKey() const {
  if (!Engine::Input::WentDown(Engine::Key::Escape)) return;
  auto& usedInFrame = Engine::Global<BackKey>().usedInFrame;
  if (usedInFrame == Engine::Time::Frame() || !CanBeTapped(*_button)) return;
  // Marked before the click is raised, so a button that polls later in this frame finds the press
  // already used.
  usedInFrame = Engine::Time::Frame();
  _button->Clicked();
}

}  // namespace QuillonUI::Elements::ColorButton

void BackButtonBehaviour::OnUpdate() {
  if (_dependentMenu->IsVisible()) ClickOnBackKey();
}

GameplayBackButtonBehaviour::GameplayBackButtonBehaviour(
    Veldra::SceneManagement::Modules::Game& gameModule, std::string analyticsElementName)
    : ButtonBehaviour(std::move(analyticsElementName)), _gameModule(&gameModule) {}

void GameplayBackButtonBehaviour::OnUpdate() {
  if (!_gameModule->Paused()) ClickOnBackKey();
}
