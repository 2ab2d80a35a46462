#pragma once

#include "rules/accessors/abstract_accessor.h"
#include "rules/timers/timer.h"

namespace Game::Data::Actions {

/// Starts a timer, unless it is running. A start time of 0 or less stops it instead.
class UserOperationTimerStart : public Generated<UserOperationTimerStart, UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_timer_start";
  static void Describe(Fields<UserOperationTimerStart>& fields) {
    fields.Key("timer", &UserOperationTimerStart::_timer)
        .Key("start_time", &UserOperationTimerStart::_startTime);
  }

  Data::Timer::Timer& Timer() const { return Required(_timer, "timer"); }
  AbstractIntAccessor& StartTime() const { return Required(_startTime, "start_time"); }

  void Apply(UserActionContext& context) const override {
    Timer().Start(context.User(), StartTime().GetValue(context.User()));
  }

 private:
  Data::Timer::Timer* _timer = nullptr;
  AbstractIntAccessor* _startTime = nullptr;
};

/// Stops a timer, which runs its stop action if it was running.
class UserOperationTimerStop : public Generated<UserOperationTimerStop, UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_timer_stop";
  static void Describe(Fields<UserOperationTimerStop>& fields) {
    fields.Key("timer", &UserOperationTimerStop::_timer);
  }

  Data::Timer::Timer& Timer() const { return Required(_timer, "timer"); }

  void Apply(UserActionContext& context) const override { Timer().Stop(context.User()); }

 private:
  Data::Timer::Timer* _timer = nullptr;
};

}  // namespace Game::Data::Actions
