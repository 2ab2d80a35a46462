/*
 * Presents the result of a finished level and leads on to the next game or the start menu.
 * Activate fills the screen and may start ShowModal, which hides the buttons until the rating
 * prompt appears.
 */
#include "game/menus/complete_menu.h"

#include <string>

#include "content/levels/levels.h"
#include "content/prompts/modal.h"
#include "game/current_game.h"
#include "game/level/game.h"
#include "game/menus/start_menu.h"
#include "game/sound/sound_manager.h"

namespace Veldra::SceneManagement::Modules {

Engine::Task<> CompleteMenu::ShowModal(Engine::Handle<QuillonUI::Core::BaseUIObject> modal,
                                       float delaySec) {
  // Remembers whether going on was offered at all, so that the button does not come back after the
  // pack's last level.
  const bool canContinue = continueButton->Object().Active();
  continueButton->Object().SetActive(false);
  exitToMenuButton->Object().SetActive(false);
  co_await Engine::Seconds(delaySec);
  modal->Show(/*immediate=*/false);
  exitToMenuButton->Object().SetActive(true);
  continueButton->Object().SetActive(canContinue);
}

void CompleteMenu::OnInit() {
  continueButton->Clicked.Add(this, [this] { SwitchTo<Game>(); });
  exitToMenuButton->Clicked.Add(this, [this] { SwitchTo<StartMenu>(); });
}

Core::IPromise<> CompleteMenu::Activate() {
  auto shown = SceneUIModule::Activate();

  // The finish action has already moved the pack on.
  const auto& pack = CurrentPack();
  const int number = pack.CurrentIndex(CurrentUser(), -1) + 1;
  levelName->SetParameter("COMPLETED_LEVEL", std::to_string(number));
  // After level 20 of 20 there is nothing to go on to. This must precede ShowModal, which reads
  // the button's state.
  continueButton->Object().SetActive(number != LevelCount(pack));
  confetti->Play();
  Core::SoundManager::Play(Core::Sounds::LEVEL_COMPLETE);

  const auto* prompt = CurrentGameData().LikeGame();
  // A prompt without a condition is not shown.
  if (prompt && prompt->Available() && prompt->Available()->Validate(CurrentUser())) {
    StartRoutine(ShowModal(rateRequest, PROMPT_DELAY));
  }
  return shown;
}

}  // namespace Veldra::SceneManagement::Modules
