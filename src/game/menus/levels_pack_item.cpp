/*
 * Shows the state of one pack through three views, a marker and a progress counter.
 * `SetLevelsPack` has to come first, because unlocking, resetting the marker and clicking all go
 * through `LevelsPack()`, which requires a pack. `UnlockItem` then trades the locked view for the
 * open one, and `SetCompleted` trades that for the completed one.
 */
#include "game/menus/levels_pack_item.h"

#include <fmt/core.h>

#include <utility>

#include "content/levels/level_actions.h"
#include "content/levels/levels.h"
#include "game/current_game.h"
#include "ui/text/localized_text.h"

namespace Veldra::UI {

LevelsPackItem::Levels& LevelsPackItem::LevelsPack() const {
  return Required(_levelsPack, "The item's pack");
}

void LevelsPackItem::SetLevelsPack(Levels& levelsPack) {
  _levelsPack = &levelsPack;
  // Each call adds another `LocalizedText` to the name's object.
  nameText->Object().Add<Core::Localization::LocalizedText>(levelsPack.Id() + ".name");
  ShowMarker(levelsPack.NewBonusMarker().GetValue(CurrentUser()));
}

void LevelsPackItem::SetIcon(std::shared_ptr<Engine::Sprite> icon) const {
  iconImage->SetSprite(std::move(icon));
}

void LevelsPackItem::SetBackgroundImage(std::shared_ptr<Engine::Sprite> background) const {
  backImage->SetSprite(std::move(background));
}

void LevelsPackItem::SetColor(std::string_view color) const {
  // Text that does not parse leaves the badge's colour as it was.
  if (const auto parsed = Engine::Color::Parse(color)) counterImage->SetColor(*parsed);
}

void LevelsPackItem::UnlockItem(bool animate) {
  const auto& pack = LevelsPack();
  _isMarked = pack.NewBonusMarker().GetValue(CurrentUser());
  // Only the first call finds the item locked; later ones just refresh the marker and the counter.
  if (std::exchange(_locked, false)) {
    // When the animation plays, the locked view stays up until the clip calls
    // `UnlockAnimationCompleted`.
    animate&& _isMarked ? AnimateUnlock() : lockedView->Hide(/*immediate=*/false);
    notCompletedView->Show(/*immediate=*/false);
  }
  ShowMarker(_isMarked);
  counterImage->Object().SetActive(!pack.IsMain());
  counterText->SetText(
      fmt::format("{}/{}", pack.Current().GetValue(CurrentUser()), LevelCount(pack)));
}

LevelsPackItem& LevelsPackItem::SetCompleted() {
  notCompletedView->Hide(/*immediate=*/false);
  completedView->Show(/*immediate=*/false);
  return *this;
}

void LevelsPackItem::ResetNewBonusMarker() {
  // Without a marker image the action is not invoked either, so the pack's stored marker is left
  // alone.
  if (!newBonusMarker) return;
  InvokeAction(LevelsPack().ResetNewBonusMarker(), "reset_new_bonus_marker");
  _isMarked = false;
}

void LevelsPackItem::OnCreated() {
  playButton->Clicked.Add(this, [this] { OnItemClick(LevelsPack()); });
}

void LevelsPackItem::ShowMarker(bool show) const {
  if (newBonusMarker) newBonusMarker->Object().SetActive(show);
}

}  // namespace Veldra::UI
