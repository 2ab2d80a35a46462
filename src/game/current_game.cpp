/*
 * Finds parts of the loaded game data and evaluates them for the current player. Lookups of rules
 * start at CurrentGameData, and values that depend on the player are obtained by handing over
 * CurrentUser. Parts that must exist pass through Required, whereas a settings option may be
 * absent. Actions run through InvokeAction, which shields the caller from their failures.
 */
#include "game/current_game.h"

#include <utility>

#include "content/bonuses/bonus_rewards.h"
#include "content/levels/levels.h"
#include "engine/core/log.h"
#include "rules/game/consent.h"
#include "rules/game/game_actions.h"
#include "rules/game/model.h"
#include "rules/game/settings.h"

namespace Veldra {

using ::Game::Core::Model::Model;

Data::Common::GameData& CurrentGameData() {
  return Required(Model::Instance().Game(), "The game data");
}

Data::User::UserModel& CurrentUser() { return Model::Instance().User(); }

Data::Pictures::Levels& CurrentPack() {
  return Required(CurrentGameData().Levels().GetValue<Data::Pictures::Levels>(CurrentUser()),
                  "The player's level pack");
}

const std::vector<Data::Pictures::Levels*>& OfferedPacks() {
  // The packs are chosen for the player at this call, and the result refers to that choice's own
  // list, so a caller that keeps it won't notice a later choice.
  const auto& packs = CurrentGameData().LevelsPack();
  return Required(packs.GetValue<Data::Pictures::LevelsPack>(CurrentUser()), "The player's packs")
      .items;
}

int LevelCount(const Data::Pictures::Levels& pack) {
  return static_cast<int>(pack.ListFor(CurrentUser()).items.size());
}

const Data::Bonus::BonusPack* NextBonusPack() {
  const auto& daily = Required(CurrentGameData().LevelsPackBonus(), "levels_pack_bonus");
  const auto& list = Required(daily.BonusList(), "bonus_list");
  const int next = list.Next().GetValue(CurrentUser());
  // With three items, 0 to 2 pick a pack, while -1 or 3 gives null. The lower bound also makes the
  // cast to an unsigned index below sound.
  const bool listed = next >= 0 && std::cmp_less(next, list.items.size());
  return listed ? list.items[static_cast<std::size_t>(next)] : nullptr;
}

void InvokeAction(Data::Actions::UserAction* action, std::string_view key,
                  std::shared_ptr<Data::Actions::UserActionContext> context) {
  Engine::Guarded(key, [&] {
    // Checked inside the guarded call, so that a null action is handled like one that throws while
    // running.
    auto& present = Required(action, "The action");
    context ? present.Invoke(key, std::move(context)) : present.Invoke(key, CurrentUser());
  });
}

void ReportClick(std::string elementName) {
  const auto context = std::make_shared<Data::Common::UiClickContext>(CurrentUser());
  context->SetUiElementName(std::move(elementName));
  InvokeAction(CurrentGameData().UiClick(), "ui_click", context);
}

bool ConsentAccepted() {
  return Required(CurrentGameData().Gdrp(), "gdrp").IsAccepted().GetValue(CurrentUser());
}

Data::Settings::SettingsBoolOption* FindOption(std::string_view name) {
  const auto* settings = CurrentGameData().Settings();
  // Missing settings and a missing option look the same to the caller: both give null.
  return settings ? settings->FindBoolOption(name) : nullptr;
}

bool OptionIsOn(std::string_view name) {
  const auto* option = FindOption(name);
  return option && option->Value().GetValue(CurrentUser());
}

}  // namespace Veldra
