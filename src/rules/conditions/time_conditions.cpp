/*
 * Answers whether a timer is in the wanted state and whether a repeating window is open now. A
 * timer condition attaches its callback to two sources, and unsubscribing must release both; the
 * window is computed afresh from the clock.
 */
#include "rules/conditions/time_conditions.h"

#include <cstdint>

#include "framework/services/service_locator.h"
#include "framework/time/time_service.h"
#include "rules/timers/timer.h"

namespace Game::Data::Condition {

void ConditionTimerActive::Describe(Fields<ConditionTimerActive>& fields) {
  fields.Key("timer", &ConditionTimerActive::_timer).Key("value", &ConditionTimerActive::_value);
}

bool ConditionTimerActive::Validate(const BaseUser& user) const {
  const auto* player = dynamic_cast<const User::UserModel*>(&user);
  // For a user that is not a `UserModel` the left side is false, so the condition holds exactly
  // when `_value` is false.
  return (player && player->TimersModel().IsRunning(Timer())) == _value;
}

void ConditionTimerActive::Subscribe(BaseUser& user, const Engine::Handler<>& callback) {
  if (auto* player = dynamic_cast<User::UserModel*>(&user)) {
    player->TimersModel().GetUserTimer(Timer()).EventChanged.Add(callback);
    Timer().SubscribeRepeatCountChanged(user, callback);
  }
}

void ConditionTimerActive::Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) {
  if (auto* player = dynamic_cast<User::UserModel*>(&user)) {
    player->TimersModel().GetUserTimer(Timer()).EventChanged.Remove(callback);
    Timer().UnsubscribeRepeatCountChanged(user, callback);
  }
}

bool ConditionInterval::IsOpen(int start) const {
  const auto& time = Core::RequireService<Core::ITimeService>();
  // Computed in 64 bits, as the difference of two ints can overflow an int.
  const std::int64_t elapsed = std::int64_t{time.GetCurrentTime()} - start;
  const std::int64_t period = std::int64_t{_duration} + _cooldown;
  // Rejects times before the start, and keeps the modulo below from dividing by zero.
  if (elapsed < 0 || period <= 0) return false;
  // The last window has no cooldown after it. With duration 10, cooldown 5 and repeat 2, windows
  // cover seconds 0-9 and 15-24, and the limit is 2 * 15 - 5 = 25; without it a third would open
  // at 30.
  if (_repeat > 0 && elapsed >= _repeat * period - _cooldown) return false;
  return elapsed % period < _duration;
}

}  // namespace Game::Data::Condition
