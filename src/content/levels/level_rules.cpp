/*
 * Evaluates two rules against a user: whether a list still has an unopened pack, and which picture
 * the current level of a pack yields.
 */
#include "content/levels/level_rules.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "content/levels/levels.h"

namespace Game::Data::Pictures {

bool ConditionHasLockedLevels::Validate(const BaseUser& user) const {
  const auto& packs =
      Required(Required(_levelsPack, "levels_pack").GetValue<Pictures::LevelsPack>(user),
               "The list of packs");
  // Stops at the first unopened pack; an empty list gives false.
  return std::ranges::any_of(packs.items, [&](const Levels* pack) {
    return !Required(pack, "A pack of the list").Opened().GetValue(user);
  });
}

StaticObject* CurrentPictureAccessor::GetValue(const BaseUser& user) const {
  // Which level it leads to depends on the player, so a loop cannot be found at load.
  if (std::exchange(_choosing, true)) throw DataError("A level's picture is chosen by itself");
  // Clears the flag on every exit, a throw included. It is set up after the check, so a nested
  // call that throws leaves the flag to the outer call.
  const std::unique_ptr<bool, void (*)(bool*)> done(&_choosing, [](bool* flag) { *flag = false; });

  const auto& pack =
      Required(Required(_levels, "levels").GetValue<Pictures::Levels>(user), "The level pack");
  return Required(pack.CurrentLevel(user).Picture(), "The level's picture").GetValue(user);
}

}  // namespace Game::Data::Pictures
