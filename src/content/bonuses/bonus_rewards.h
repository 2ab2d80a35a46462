#pragma once

#include <vector>

#include "content/bonuses/bonuses.h"

namespace Game::Data::Bonus {

class PresetBonusList;

/// Moves a list on to its next pack.
class PresetBonusListGetNextAction
    : public Generated<PresetBonusListGetNextAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "preset_bonus_list_get_next_action";
  static void Describe(Fields<PresetBonusListGetNextAction>& fields) {
    fields.Key("bonus_list", &PresetBonusListGetNextAction::_bonusList);
  }

  PresetBonusList* BonusList() const { return _bonusList; }

 private:
  PresetBonusList* _bonusList = nullptr;
};

/// The context of `PresetBonusListGetNextAction`.
class PresetBonusListGetNextContext
    : public Generated<PresetBonusListGetNextContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "preset_bonus_list_get_next_context";
  using Generated::Generated;
};

/// Bonus packs in the order they are handed out, and how far each player has come.
class PresetBonusList : public Generated<PresetBonusList, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "preset_bonus_list";
  static void Describe(Fields<PresetBonusList>& fields) {
    fields.Key("get_next", &PresetBonusList::_getNext)
        .Key("items", &PresetBonusList::items)
        .Param("next", &PresetBonusList::_next);
  }
  using Generated::Generated;

  std::vector<BonusPack*> items;

  PresetBonusListGetNextAction* GetNext() const { return _getNext; }

  /// The index in `items` of the pack to hand out next.
  const ParamInt& Next() const { return _next; }

 private:
  PresetBonusListGetNextAction* _getNext = nullptr;

  ParamInt _next;
};

/// Runs once a reward has been collected.
class BonusRewardActivateAction : public Generated<BonusRewardActivateAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "bonus_reward_activate_action";
};

/// The context of `BonusRewardActivateAction`.
class BonusRewardActivateContext
    : public Generated<BonusRewardActivateContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "bonus_reward_activate_context";
  using Generated::Generated;
};

/// An occasion, recurring, on which the player gets the next pack of a list.
class BonusReward : public Generated<BonusReward, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "bonus_reward";
  static void Describe(Fields<BonusReward>& fields) {
    fields.Key("available", &BonusReward::_available)
        .Key("activate", &BonusReward::_activate)
        .Key("bonus_list", &BonusReward::_bonusList);
  }
  using Generated::Generated;

  Condition::Condition* Available() const { return _available; }
  BonusRewardActivateAction* Activate() const { return _activate; }
  PresetBonusList* BonusList() const { return _bonusList; }

 private:
  Condition::Condition* _available = nullptr;
  BonusRewardActivateAction* _activate = nullptr;
  PresetBonusList* _bonusList = nullptr;
};

/// A reward that the rules make available from time to time.
class DailyBonus : public Generated<DailyBonus, BonusReward> {
 public:
  static constexpr std::string_view CLASS_ID = "daily_bonus";
  static void Describe(Fields<DailyBonus>& fields) {
    fields.Key("period", &DailyBonus::_period)
        .Param("is_available", &DailyBonus::_isAvailable)
        .Param("last_activate_time", &DailyBonus::_lastActivateTime);
  }
  using Generated::Generated;

  int Period() const { return _period; }

  /// Whether the reward may be collected now.
  const ParamBool& IsAvailable() const { return _isAvailable; }
  const ParamInt& LastActivateTime() const { return _lastActivateTime; }

 private:
  int _period = 0;

  ParamBool _isAvailable;
  ParamInt _lastActivateTime;
};

/// A reward that piles up while it is not collected.
class AccumulativeBonus : public Generated<AccumulativeBonus, BonusReward> {
 public:
  static constexpr std::string_view CLASS_ID = "accumulative_bonus";
  static void Describe(Fields<AccumulativeBonus>& fields) {
    fields.Key("max_accumulated", &AccumulativeBonus::_maxAccumulated)
        .Param("count", &AccumulativeBonus::_count)
        .Param("accumulated", &AccumulativeBonus::_accumulated);
  }
  using Generated::Generated;

  int MaxAccumulated() const { return _maxAccumulated; }

  const ParamInt& Count() const { return _count; }
  const ParamInt& Accumulated() const { return _accumulated; }

 private:
  int _maxAccumulated = 0;

  ParamInt _count;
  ParamInt _accumulated;
};

}  // namespace Game::Data::Bonus
