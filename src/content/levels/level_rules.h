#pragma once

#include "rules/accessors/abstract_accessor.h"
#include "rules/conditions/condition.h"

namespace Game::Data::Pictures {

/// Holds while a list of packs has one that the user has not opened.
class ConditionHasLockedLevels : public Generated<ConditionHasLockedLevels, Condition::Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_has_locked_levels";
  static void Describe(Fields<ConditionHasLockedLevels>& fields) {
    fields.Key("levels_pack", &ConditionHasLockedLevels::_levelsPack);
  }

  Actions::AbstractObjectAccessor* LevelsPack() const { return _levelsPack; }

  bool Validate(const BaseUser& user) const override;

 private:
  Actions::AbstractObjectAccessor* _levelsPack = nullptr;
};

/// Yields a picture of the level that the user is at in a pack, chosen anew each time.
class CurrentPictureAccessor
    : public Generated<CurrentPictureAccessor, Actions::AbstractObjectAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "current_picture_accessor";
  static void Describe(Fields<CurrentPictureAccessor>& fields) {
    fields.Key("levels", &CurrentPictureAccessor::_levels);
  }

  Actions::AbstractObjectAccessor* Levels() const { return _levels; }

  using Generated::GetValue;
  StaticObject* GetValue(const BaseUser& user) const override;

 private:
  Actions::AbstractObjectAccessor* _levels = nullptr;
  mutable bool _choosing = false;
};

}  // namespace Game::Data::Pictures
