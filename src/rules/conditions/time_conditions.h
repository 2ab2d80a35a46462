#pragma once

#include "rules/conditions/condition.h"
#include "rules/items/items.h"

namespace Game::Data::Condition {

/// Holds while a timer's running equals `value`. Only the application's user has running timers as
/// far as this is concerned: for an action's overlay every timer counts as stopped.
class ConditionTimerActive : public Generated<ConditionTimerActive, Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_timer_active";
  static void Describe(Fields<ConditionTimerActive>& fields);

  Data::Timer::Timer& Timer() const { return Required(_timer, "timer"); }
  bool Value() const { return _value; }

  bool Validate(const BaseUser& user) const override;
  /// Reports the timer's start, ticks and stop, and the counts of the items linked to it.
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override;
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override;

 private:
  Data::Timer::Timer* _timer = nullptr;
  bool _value = true;
};

/// Windows of `duration` seconds with `cooldown` seconds between them: `repeat` of them or, if that
/// is not positive, without end. The derived kinds say when the first one opens.
class ConditionInterval : public Generated<ConditionInterval, Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_interval";
  static void Describe(Fields<ConditionInterval>& fields) {
    fields.Key("duration", &ConditionInterval::_duration)
        .Key("cooldown", &ConditionInterval::_cooldown)
        .Key("repeat", &ConditionInterval::_repeat);
  }

  int Duration() const { return _duration; }
  int Cooldown() const { return _cooldown; }
  int Repeat() const { return _repeat; }

 protected:
  /// Whether a window is open now. Without a period, none ever is.
  bool IsOpen(int start) const;

 private:
  int _duration = 0;
  int _cooldown = 0;
  int _repeat = 0;
};

/// Windows from a moment that is the same for everyone.
class ConditionTimeInterval : public Generated<ConditionTimeInterval, ConditionInterval> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_time_interval";
  static void Describe(Fields<ConditionTimeInterval>& fields) {
    fields.Key("start", &ConditionTimeInterval::_start);
  }

  int Start() const { return _start; }

  bool Validate(const BaseUser& /*user*/) const override { return IsOpen(_start); }

 private:
  int _start = 0;
};

/// Windows from the user's time of an item. Subscribers are accepted, and never called.
class ConditionTimestampInterval : public Generated<ConditionTimestampInterval, ConditionInterval> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_timestamp_interval";
  static void Describe(Fields<ConditionTimestampInterval>& fields) {
    fields.Key("item", &ConditionTimestampInterval::_item);
  }

  Data::Item::TimestampItem& Item() const { return Required(_item, "item"); }

  bool Validate(const BaseUser& user) const override {
    return IsOpen(Item().Time().GetValue(user));
  }
  void Subscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}
  void Unsubscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}

 private:
  Data::Item::TimestampItem* _item = nullptr;
};

}  // namespace Game::Data::Condition
