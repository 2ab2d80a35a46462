#include "rules/timers/timer.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

#include "data/user/subscriber_guard.h"
#include "rules/items/items.h"

namespace Game::Data::Timer {
namespace {

/// What the log says of one of a timer's actions.
struct ActionFailures {
  std::string_view role;
  std::string_view check;
  std::string_view run;
};

constexpr ActionFailures TICK{"tick action", "cannot check its tick action's condition",
                              "failed in its tick action"};
constexpr ActionFailures STOP{"stop action", "cannot check its stop action's condition",
                              "failed in its stop action"};

/// A failure of the action or of its condition is the timer's, and costs nobody else: the action
/// may be set off by a commit, which must go on.
void RunIfAvailable(const Timer& timer, TimerAction* action, const ActionFailures& failures,
                    User::User& user) {
  // An overlay only records. The action runs once, when the commit reaches the real user.
  if (!action || user.IsOverlay()) return;
  using User::SubscriberGuard;
  bool available = false;
  SubscriberGuard::Run("Timer", timer.Id(), failures.check,
                       [&] { available = action->Available().Validate(user); });
  if (!available) return;
  action->Invoke(fmt::format("timer {}'s {}", timer.Id(), failures.role),
                 std::make_shared<TimerActionContext>(user), {},
                 [&timer, &failures](const std::exception& error) {
                   SubscriberGuard::Report("Timer", timer.Id(), failures.run, error);
                 });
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

void Timer::OnTick(User::User& user) const { RunIfAvailable(*this, _onTickAction, TICK, user); }

void Timer::OnStop(User::User& user) const { RunIfAvailable(*this, _onStopAction, STOP, user); }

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
