#pragma once

#include <vector>

#include "game/menus/levels_pack_categories.h"
#include "game/menus/logo_switch.h"
#include "game/menus/tab_menu.h"
#include "game/popups/popups.h"
#include "game/scene_management/scene_module.h"
#include "ui/text/localized_text.h"

namespace Veldra::SceneManagement::Modules {

/// The first screen, whose panel is a `TabMenu`: the next level on one tab and the bonus packs on
/// the other. Until the player has given consent it goes straight on to the level, which asks.
class StartMenu : public SceneUIModule {
 public:
  Engine::Handle<Core::Localization::LocalizedText> levelName;
  Engine::Handle<Engine::Button> nextLevelButton;
  Engine::Handle<Engine::Button> settingsButton;
  Engine::Handle<UI::StartMenuPopup> settings;
  /// May be absent.
  Engine::Handle<QuillonUI::Core::BaseUIObject> background;
  /// Hidden until `ShowFooter`.
  Engine::Handle<UI::NavItem> bonusNavItem;
  Engine::Handle<UI::LogoSwitch> logoSwitch;
  std::vector<Engine::Handle<UI::LevelsPackCategory>> levelsPackCategories;
  Engine::Handle<UI::ProcessLevelsPackCategory> processLevelsPackCategory;

  void StartGame();
  void StartLevelsPack(::Game::Data::Pictures::Levels& levelsPack);
  void NavItemSwitchHandler(UI::NavItem& /*navItem*/) const { logoSwitch->Refresh(); }
  void RebuildBonusView();

  // For the scene to bind.
  /// Adds the bonus tab, if the player has more than one pack.
  void ShowFooter();
  /// Hands out the next bonus pack, if one is due.
  void CheckAvailableNewLevelsPack();
  void UpdateBonusMarker() {}

 private:
  void OnInit() override;
  Core::IPromise<> Activate() override;
  void ShowNextLevel();

  Engine::Handle<UI::TabMenu> _tabMenu;
};

}  // namespace Veldra::SceneManagement::Modules
