/*
 * Turns a player's progress through a pack into a level and its picture, and loads the pack's
 * images when first asked. The list is resolved for the user, the progress count plus an offset is
 * wrapped to an index in it, and that index selects the level. The sprites are kept in mutable
 * members, so the const getters can fill them.
 */
#include "content/levels/levels.h"

#include <fmt/core.h>

#include "content/levels/picture.h"
#include "engine/graphics/resources.h"

namespace Game::Data::Pictures {
namespace {

std::shared_ptr<Engine::Sprite> LoadOnce(std::shared_ptr<Engine::Sprite>& cache,
                                         const std::optional<std::string>& path) {
  // Without a path the result stays null. A load that yields null is not remembered, so the next
  // call tries again.
  if (!cache && path) cache = Engine::LoadSprite(*path);
  return cache;
}

}  // namespace

Picture& Level::ChoosePicture(const BaseUser& user) const {
  const std::string what = fmt::format("The picture of the level {}", Id());
  return Required(Cast<Pictures::Picture>(Required(_picture, what).GetValue(user)), what);
}

int LevelList::Wrap(std::int64_t position) const {
  // An empty list would make the remainder below divide by zero.
  RequireLevels();
  const auto count = std::ssize(items);
  // The remainder takes the sign of the position, hence the added count. With 5 levels, -1 gives
  // -1, then 4, the last level; 7 gives 2, then 7, and the outer remainder brings it back to 2.
  return static_cast<int>((position % count + count) % count);
}

void LevelList::RequireLevels() const {
  if (items.empty()) throw DataError(fmt::format("The level list {} has no levels", Id()));
}

void Levels::Describe(Fields<Levels>& fields) {
  fields.Key("icon", &Levels::_icon)
      .Key("bg_image", &Levels::_bgImage)
      .Key("counter_color", &Levels::_counterColor)
      .Key("bg_main_screen_image", &Levels::_bgMainScreenImage)
      .Key("available", &Levels::_available)
      .Key("activate", &Levels::_activate)
      .Key("reset_new_bonus_marker", &Levels::_resetNewBonusMarker)
      .Key("update_last_interaction_time_to_current", &Levels::_updateLastInteractionTimeToCurrent)
      .Key("list", &Levels::_list)
      .Key("is_main", &Levels::_isMain)
      .Param("current", &Levels::_current)
      .Param("current_difference", &Levels::_currentDifference)
      .Param("current_sequence", &Levels::_currentSequence)
      .Param("current_state", &Levels::_currentState)
      .Param("opened", &Levels::_opened)
      .Param("new_bonus_marker", &Levels::_newBonusMarker)
      .Param("last_interaction_time", &Levels::_lastInteractionTime);
}

const LevelList& Levels::ListFor(const BaseUser& user) const {
  const std::string what = fmt::format("The level list of the pack {}", Id());
  return Required(Cast<LevelList>(Required(_list, what).GetValue(user)), what);
}

int Levels::CurrentIndex(const BaseUser& user, int offset) const {
  // Widened before the addition, so that a count near the limit of int cannot overflow.
  return ListFor(user).Wrap(std::int64_t{_current.GetValue(user)} + offset);
}

Level& Levels::CurrentLevel(const BaseUser& user, int offset) const {
  const LevelList& list = ListFor(user);
  // Wrapped here and not through CurrentIndex, which would resolve the list a second time; index
  // and level thus come from the same list.
  const int index = list.Wrap(std::int64_t{_current.GetValue(user)} + offset);
  // The message counts levels from 1, the index from 0.
  return Required(list.items[static_cast<std::size_t>(index)],
                  fmt::format("Level {} of the list {}", index + 1, list.Id()));
}

std::shared_ptr<Engine::Sprite> Levels::IconSprite() const { return LoadOnce(_iconSprite, _icon); }

std::shared_ptr<Engine::Sprite> Levels::BackgroundImage() const {
  return LoadOnce(_bgSprite, _bgImage);
}

std::shared_ptr<Engine::Sprite> Levels::BackgroundMainScreenImage() const {
  return LoadOnce(_bgCompleteImage, _bgMainScreenImage);
}

}  // namespace Game::Data::Pictures
