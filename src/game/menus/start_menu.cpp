/*
 * Runs the start screen and sends the player into a level. `OnInit` connects the buttons, tabs and
 * events, and `Activate` puts the sound, banner, current pack and logo in order when the screen is
 * entered. A chosen bonus pack is activated first and then takes the same `StartGame` path as the
 * next level button. Opening the bonus tab refills the pack lists.
 */
#include "game/menus/start_menu.h"

#include <string>
#include <utility>

#include "content/bonuses/bonus_rewards.h"
#include "content/levels/level_actions.h"
#include "content/levels/levels.h"
#include "engine/core/log.h"
#include "game/current_game.h"
#include "game/level/game.h"
#include "game/sound/sound_manager.h"
#include "rules/game/game_actions.h"
#include "services/ads/ad_service_interface.h"

namespace Veldra::SceneManagement::Modules {

namespace Sounds = Core::Sounds;
using Core::SoundManager;

void StartMenu::StartGame() {
  SoundManager::Play(Sounds::BUTTON_TAP);
  SoundManager::StopFade(Sounds::START_MENU_AMBIENT);
  // The banner belongs to the level; `Activate` turns it off again on the way back.
  RequireService<Service::IAdService>().BannerSetActive(true);
  SwitchTo<Game>();
}

void StartMenu::StartLevelsPack(Data::Pictures::Levels& levelsPack) {
  InvokeAction(levelsPack.Activate(), "activate");
  // The open list is sorted by this time, so a pack just played moves towards its end at the next
  // rebuild.
  InvokeAction(levelsPack.UpdateLastInteractionTimeToCurrent(),
               "update_last_interaction_time_to_current");
  StartGame();
}

void StartMenu::RebuildBonusView() {
  for (const auto& category : levelsPackCategories) category->Init(*_sceneController);
  // Must follow the loop above: the items read the marker while they are built, and clearing it
  // earlier would lose both the badge and the unlock animation.
  for (const auto& item : processLevelsPackCategory->LevelsPackList()) item->ResetNewBonusMarker();
}

void StartMenu::ShowFooter() {
  // Safe to repeat, as a tab already shown is not added twice.
  if (bonusNavItem->Object().Active() || OfferedPacks().size() <= 1) return;
  bonusNavItem->Object().SetActive(true);
  // The bar counts only active children, so it is set up again once the tab is active.
  _tabMenu->Init();
}

void StartMenu::CheckAvailableNewLevelsPack() {
  const auto* daily = CurrentGameData().LevelsPackBonus();
  if (!daily || !daily->IsAvailable().GetValue(CurrentUser())) return;

  if (const auto* pack = NextBonusPack()) {
    for (const auto* bonus : pack->list) {
      auto& activate = Required(bonus->Activate(), "activate");
      // A bonus whose action is not available is skipped, and the rest of the pack is still handed
      // out.
      if (activate.Available().Validate(CurrentUser())) InvokeAction(&activate, "activate");
    }
    InvokeAction(daily->BonusList()->GetNext(), "get_next");
  }
  // Runs even when no bonus pack is left to hand out.
  InvokeAction(daily->Activate(), "activate");
}

void StartMenu::OnInit() {
  nextLevelButton->Clicked.Add(this, &StartMenu::StartGame);
  settingsButton->Clicked.Add(this, [this] { settings->Show(); });
  processLevelsPackCategory->OnLevelSelected.Add(this, &StartMenu::StartLevelsPack);

  _tabMenu = &Object().Require<UI::TabMenu>();
  _tabMenu->OnSwitch.Add(this, &StartMenu::NavItemSwitchHandler);
  bonusNavItem->OnActivate.Add(this, [this](int /*index*/) { RebuildBonusView(); });
  // Deactivated before `Init`, so that the bar leaves this tab out when it collects its items.
  bonusNavItem->Object().SetActive(false);
  _tabMenu->Init();

  logoSwitch->Init(*_sceneController);
  logoSwitch->OnLevelsClicked.Add(this, &StartMenu::StartLevelsPack);
}

Core::IPromise<> StartMenu::Activate() {
  SoundManager::StopFade(Sounds::GAME_AMBIENT,
                         {this, [this] {
                            // The fade may end after the player has left the screen, when this
                            // music should no longer start.
                            if (IsActive()) SoundManager::PlayFade(Sounds::START_MENU_AMBIENT);
                          }});
  auto shown = SceneUIModule::Activate();
  RequireService<Service::IAdService>().BannerSetActive(false);
  // Comes before `ShowNextLevel`, which reads the current pack.
  InvokeAction(CurrentGameData().ResetLevelsPack(), "reset_levels_pack");
  Engine::Guarded("The next level", [this] { ShowNextLevel(); });
  settings->Hide();
  if (background && background->ActiveAndEnabled()) background->Hide(/*immediate=*/false);
  logoSwitch->Refresh();

  const bool accepted = ConsentAccepted();
  settingsButton->Object().SetActive(accepted);
  // Waits until the screen is shown before leaving it. This bypasses `StartGame`, so there is no
  // tap sound and the banner is not turned on here.
  if (!accepted) shown.Done({this, [this] { SwitchTo<Game>(); }});
  return shown;
}

void StartMenu::ShowNextLevel() {
  const auto& pack = CurrentPack();
  // The index counts from zero: index 4 is displayed as level 5.
  levelName->SetParameter("LEVEL", std::to_string(pack.CurrentIndex(CurrentUser()) + 1));
  // Nobody waits for this: it only gives the picture a head start.
  Game::ImportLevel(pack.CurrentLevel(CurrentUser()));
}

}  // namespace Veldra::SceneManagement::Modules
