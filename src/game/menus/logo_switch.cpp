/*
 * Shows the logo in place of the bonus pack group, and passes a click on the bonus button on only
 * while a pack is selected.
 */
#include "game/menus/logo_switch.h"

#include "content/levels/levels.h"
#include "game/current_game.h"

namespace Veldra::UI {

void LogoSwitch::Init(SceneManagement::SceneController& /*sceneController*/) {
  bonusButton->Clicked.Add(this, [this] {
    if (_selectedLevelsPack) OnLevelsClicked(*_selectedLevelsPack);
  });
}

void LogoSwitch::Refresh() const {
  logoGroup->SetActive(true);
  bonusPackGroup->SetActive(false);
}

LogoSwitch::Levels* LogoSwitch::TryGetLastBonusPack() {
  Levels* last = nullptr;
  for (auto* pack : OfferedPacks()) {
    // The loop does not stop at a match: if the second and fourth packs qualify, the fourth is
    // returned.
    if (!pack->IsMain() && pack->Opened().GetValue(CurrentUser()) &&
        pack->Current().GetValue(CurrentUser()) < LevelCount(*pack)) {
      last = pack;
    }
  }
  return last;
}

}  // namespace Veldra::UI
