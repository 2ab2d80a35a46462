/*
 * Describes gifts as plain data: a pack lists bonuses, and a bonus links to the action that grants
 * it. The derived kinds add what is given, an item with its number or a level pack, to the weight
 * and action they inherit. Nothing here grants anything; the classes hold values and links, which
 * `Describe` ties to their keys in the data.
 */
#pragma once

#include <vector>

#include "content/levels/levels.h"
#include "data/model/static_object.h"
#include "rules/actions/user_action.h"
#include "rules/items/items.h"

namespace Game::Data::Bonus {

/// Grants a bonus.
class BonusActivateAction : public Generated<BonusActivateAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "bonus_activate_action";
};

/// The context of `BonusActivateAction`.
class BonusActivateContext : public Generated<BonusActivateContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "bonus_activate_context";
  using Generated::Generated;
};

/// A gift. What it gives is up to the operation of its action.
class Bonus : public Generated<Bonus, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "bonus";
  static void Describe(Fields<Bonus>& fields) {
    fields.Key("weight", &Bonus::_weight).Key("activate", &Bonus::_activate);
  }
  using Generated::Generated;

  // The weight is stored as the data gives it: this class neither checks its range nor chooses by
  // it.
  int Weight() const { return _weight; }
  BonusActivateAction* Activate() const { return _activate; }

 private:
  int _weight = 0;
  // Null until an action is linked, and the getter hands it out unchecked.
  BonusActivateAction* _activate = nullptr;
};

/// A gift of a number of some item.
class BonusItems : public Generated<BonusItems, Bonus> {
 public:
  static constexpr std::string_view CLASS_ID = "bonus_items";
  static void Describe(Fields<BonusItems>& fields) {
    fields.Key("item", &BonusItems::_item).Key("number", &BonusItems::_number);
  }
  using Generated::Generated;

  Data::Item::Item* Item() const { return _item; }
  int Number() const { return _number; }

 private:
  Data::Item::Item* _item = nullptr;
  // Starts at 0, and no check here keeps it positive or ties it to an item being set.
  int _number = 0;
};

/// A gift of a level pack.
class BonusLevelsPack : public Generated<BonusLevelsPack, Bonus> {
 public:
  static constexpr std::string_view CLASS_ID = "bonus_levels_pack";
  static void Describe(Fields<BonusLevelsPack>& fields) {
    fields.Key("levels", &BonusLevelsPack::_levels);
  }
  using Generated::Generated;

  Pictures::Levels* Levels() const { return _levels; }

 private:
  Pictures::Levels* _levels = nullptr;
};

/// Bonuses that are handed out together.
class BonusPack : public Generated<BonusPack, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "bonus_pack";
  static void Describe(Fields<BonusPack>& fields) { fields.Key("list", &BonusPack::list); }
  using Generated::Generated;

  // Open to callers, unlike the fields of the other classes here. The pack does not delete the
  // bonuses it points to, and a vector lets the same one appear twice.
  std::vector<Bonus*> list;
};

}  // namespace Game::Data::Bonus
