#include "rules/timers/timer.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "rules/items/items.h"

namespace Game::Data::Timer {
namespace {

void RunIfAvailable(TimerAction* action, User::User& user) {
  // An overlay only records. The action runs once, when the commit reaches the real user.
  if (!action || user.IsOverlay() || !action->Available().Validate(user)) return;
  action->Invoke(std::make_shared<TimerActionContext>(user));
}

}  // namespace

void Timer::Describe(Fields<Timer>& fields) {
  fields.Key("id", &Timer::_id)
      .Key("duration", &Timer::_duration)
      .Key("repeat", &Timer::_repeat)
      .Key("on_start_action", &Timer::_onStartAction)
      .Key("on_stop_action", &Timer::_onStopAction)
      .Key("on_tick_action", &Timer::_onTickAction);
}

void Timer::Start(User::User& user, int startTime) {
  user.TimersModel().UpdateUserTimer(*this, startTime);
}

void Timer::Stop(User::User& user) { user.TimersModel().StopTimer(*this); }

void Timer::OnTick(User::User& user) const { RunIfAvailable(_onTickAction, user); }

void Timer::OnStop(User::User& user) const { RunIfAvailable(_onStopAction, user); }

void Timer::LinkItem(const Item::ExpiringItem& item) {
  if (std::ranges::count(_linkedItems, &item) == 0) _linkedItems.push_back(&item);
}

int Timer::GetRepeatCountLeft(const BaseUser& user) const {
  unsigned sum = 0;
  for (const auto* item : _linkedItems) sum += static_cast<unsigned>(item->Count().GetValue(user));
  return static_cast<int>(sum);
}

void Timer::SubscribeRepeatCountChanged(BaseUser& user, const Engine::Handler<>& handler) const {
  for (const auto* item : _linkedItems) item->Count().Subscribe(user, handler);
}

void Timer::UnsubscribeRepeatCountChanged(BaseUser& user, const Engine::Handler<>& handler) const {
  for (const auto* item : _linkedItems) item->Count().Unsubscribe(user, handler);
}

void Timer::CheckDuration() const {
  if (_duration <= 0) throw DataError(fmt::format("Timer {} needs a positive duration", Id()));
}

}  // namespace Game::Data::Timer
