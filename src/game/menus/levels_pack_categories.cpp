/*
 * Sorts the offered bonus packs into lists and builds the items that show them. Each `Init`
 * filters the packs with a predicate, orders or trims the result and hands it to `FillData`, which
 * replaces the old items. A tap goes from an item's `OnItemClick` to the `ItemClickedHandler` of
 * its category, which plays a sound and may then open the pack or a window. A pack that is both
 * open and played through passes `IsOpened` and `IsFinished` alike, so it can appear in two lists.
 */
#include "game/menus/levels_pack_categories.h"

#include <algorithm>
#include <utility>

#include "content/levels/levels.h"
#include "engine/widgets/layout.h"
#include "game/current_game.h"
#include "game/sound/sound_manager.h"

namespace Veldra::UI {
namespace {

using Data::Pictures::Levels;
using SceneManagement::SceneController;

bool IsOpened(const Levels* pack) { return pack->Opened().GetValue(CurrentUser()); }

bool IsLocked(const Levels* pack) { return !IsOpened(pack); }

// In a pack of 20 levels, a current value of 19 is unfinished and 20 is finished.
bool IsFinished(const Levels* pack) {
  return pack->Current().GetValue(CurrentUser()) == LevelCount(*pack);
}

std::vector<Levels*> BonusPacks(bool (*belongs)(const Levels*)) {
  auto packs = OfferedPacks();
  std::erase_if(packs, [belongs](const Levels* pack) { return pack->IsMain() || !belongs(pack); });
  return packs;
}

void HideOnAccept(ModalWindow& window) {
  window.OnAccept.Add([&window] { window.Hide(/*immediate=*/false); });
}

void PlayTap() { Core::SoundManager::Play(Core::Sounds::BUTTON_TAP); }

}  // namespace

void LevelsPackCategory::FillData(const std::vector<Levels*>& levels) {
  // The member is emptied before the teardown starts, so it never holds items that are being
  // destroyed.
  for (const auto& item : std::exchange(_levelsPackList, {})) {
    item->OnItemClick.RemoveAll(this);
    item->Object().SetActive(false);
    item->Object().Destroy();
  }

  // With one marked pack, every open item is told to animate, but `UnlockItem` does so only for
  // the marked one. With two, none animates.
  const auto marked = std::ranges::count_if(
      levels, [](const Levels* pack) { return pack->NewBonusMarker().GetValue(CurrentUser()); });
  for (auto* pack : levels) {
    auto& item = Object().Instantiate(pack->Id(), levelsPackItem).Require<LevelsPackItem>();
    item.SetIcon(pack->IconSprite());
    item.SetBackgroundImage(pack->BackgroundImage());
    item.SetLevelsPack(*pack);
    item.OnItemClick.Add(this, &LevelsPackCategory::ItemClickedHandler);
    // `UnlockItem` reads the item's pack, so it must follow `SetLevelsPack`. It also shows the
    // view that `SetCompleted` hides, so it must come before that.
    if (IsOpened(pack)) item.UnlockItem(/*animate=*/marked == 1);
    if (IsFinished(pack)) item.SetCompleted();
    _levelsPackList.emplace_back(&item);
  }
  categoryNameGroup->SetActive(!alwaysHideCategoryHeader && !levels.empty());
  Engine::UpdateLayout();
}

void ProcessLevelsPackCategory::Init(SceneController& /*sceneController*/) {
  auto packs = BonusPacks(IsOpened);
  // Ascending by time; packs with equal times keep the order in which they were offered.
  std::ranges::stable_sort(packs, {}, [](const Levels* pack) {
    return pack->LastInteractionTime().GetValue(CurrentUser());
  });
  FillData(packs);
}

void ProcessLevelsPackCategory::OnCreated() {
  LevelsPackCategory::OnCreated();
  HideOnAccept(*lockBonusPackWindow);
}

void ProcessLevelsPackCategory::ItemClickedHandler(Levels& levelsPack) {
  PlayTap();
  // A pack that is open and played through matches neither branch: the tap is heard and nothing
  // else happens.
  if (IsLocked(&levelsPack)) {
    lockBonusPackWindow->Show(/*immediate=*/false);
  } else if (levelsPack.Current().GetValue(CurrentUser()) < LevelCount(levelsPack)) {
    OnLevelSelected(levelsPack);
  }
}

void FinishedLevelsPackCategory::Init(SceneController& /*sceneController*/) {
  FillData(BonusPacks(IsFinished));
}

void FinishedLevelsPackCategory::OnCreated() {
  LevelsPackCategory::OnCreated();
  HideOnAccept(*completeBonusPackWindow);
}

void FinishedLevelsPackCategory::ItemClickedHandler(Levels& /*levelsPack*/) {
  PlayTap();
  completeBonusPackWindow->Show(/*immediate=*/false);
}

void TomorrowLevelsPackCategory::Init(SceneController& /*sceneController*/) {
  auto packs = BonusPacks(IsLocked);
  // The size is checked because `resize(1)` on an empty list would add a null pack, which
  // `FillData` would dereference.
  if (packs.size() > 1) packs.resize(1);
  FillData(packs);
}

void TomorrowLevelsPackCategory::ItemClickedHandler(Levels& /*levelsPack*/) { PlayTap(); }

}  // namespace Veldra::UI
