#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/levels/level_actions.h"
#include "data/model/static_object.h"
#include "rules/accessors/choice_accessors.h"

namespace Engine {
class Sprite;
}

namespace Game::Data::Pictures {

class Picture;

/// One level: a weighted choice among its pictures.
class Level : public Generated<Level, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "level";
  static void Describe(Fields<Level>& fields) { fields.Key("picture", &Level::_picture); }
  using Generated::Generated;

  Actions::RandomObjectAccessor* Picture() const { return _picture; }

  /// Every call chooses anew, unless the accessor has a seed. Throws `DataError` if there is no
  /// picture to choose.
  Pictures::Picture& ChoosePicture(const BaseUser& user) const;

 private:
  Actions::RandomObjectAccessor* _picture = nullptr;
};

/// Levels in the order of play. A list without any fails the document that holds it.
class LevelList : public Generated<LevelList, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "level_list";
  static void Describe(Fields<LevelList>& fields) { fields.Key("items", &LevelList::items); }
  using Generated::Generated;

  std::vector<Level*> items;

  /// The index that `position` comes to when the list repeats without end, in both directions.
  int Wrap(std::int64_t position) const;

  void ReadPost() override { RequireLevels(); }

 private:
  void RequireLevels() const;
};

/// A pack of levels, and each player's progress through it. Only the game data's rules move that
/// on.
class Levels : public Generated<Levels, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "levels";
  static void Describe(Fields<Levels>& fields);
  using Generated::Generated;

  const std::optional<std::string>& Icon() const { return _icon; }
  const std::optional<std::string>& BgImage() const { return _bgImage; }
  const std::optional<std::string>& CounterColor() const { return _counterColor; }
  const std::optional<std::string>& BgMainScreenImage() const { return _bgMainScreenImage; }
  Condition::Condition* Available() const { return _available; }
  ActivateLevelsPackAction* Activate() const { return _activate; }
  ResetNewBonusMarkerAction* ResetNewBonusMarker() const { return _resetNewBonusMarker; }
  UpdateLastInteractionTimeToCurrentAction* UpdateLastInteractionTimeToCurrent() const {
    return _updateLastInteractionTimeToCurrent;
  }
  Ab::AbObjectAccessor* List() const { return _list; }
  bool IsMain() const { return _isMain; }

  /// How many levels the player has passed. It grows beyond the last level, and the levels repeat.
  const ParamInt& Current() const { return _current; }
  const ParamInt& CurrentDifference() const { return _currentDifference; }
  const ParamInt& CurrentSequence() const { return _currentSequence; }
  const ParamString& CurrentState() const { return _currentState; }
  const ParamBool& Opened() const { return _opened; }
  const ParamBool& NewBonusMarker() const { return _newBonusMarker; }
  const ParamInt& LastInteractionTime() const { return _lastInteractionTime; }

  /// The list that this user plays. Throws `DataError` if the pack has none.
  const LevelList& ListFor(const BaseUser& user) const;
  /// The index in that list of the level to play, or of the one `offset` levels on from it: -1 is
  /// the level just finished.
  int CurrentIndex(const BaseUser& user, int offset = 0) const;
  Level& CurrentLevel(const BaseUser& user, int offset = 0) const;

  // Each is loaded once. Null if the key is absent or names no resource.
  std::shared_ptr<Engine::Sprite> IconSprite() const;
  std::shared_ptr<Engine::Sprite> BackgroundImage() const;
  std::shared_ptr<Engine::Sprite> BackgroundMainScreenImage() const;

 private:
  std::optional<std::string> _icon;
  std::optional<std::string> _bgImage;
  std::optional<std::string> _counterColor;
  std::optional<std::string> _bgMainScreenImage;
  Condition::Condition* _available = nullptr;
  ActivateLevelsPackAction* _activate = nullptr;
  ResetNewBonusMarkerAction* _resetNewBonusMarker = nullptr;
  UpdateLastInteractionTimeToCurrentAction* _updateLastInteractionTimeToCurrent = nullptr;
  Ab::AbObjectAccessor* _list = nullptr;
  bool _isMain = false;

  ParamInt _current;
  ParamInt _currentDifference;
  ParamInt _currentSequence;
  ParamString _currentState;
  ParamBool _opened;
  ParamBool _newBonusMarker;
  ParamInt _lastInteractionTime;

  mutable std::shared_ptr<Engine::Sprite> _iconSprite;
  mutable std::shared_ptr<Engine::Sprite> _bgSprite;
  mutable std::shared_ptr<Engine::Sprite> _bgCompleteImage;
};

/// The packs, in the order the start screen lists them.
class LevelsPack : public Generated<LevelsPack, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "levels_pack";
  static void Describe(Fields<LevelsPack>& fields) { fields.Key("items", &LevelsPack::items); }
  using Generated::Generated;

  std::vector<Levels*> items;
};

}  // namespace Game::Data::Pictures
