/*
 * Keeps one user's timer records and moves them between idle and running. Saved runs, direct
 * starts and overlay commits all pass through Apply, which either stops the timer or queues its
 * record in _activeTimers and starts it. When the ticker lets a frame through, UpdateTime goes
 * over the due records and Check updates and announces each. _timerByData owns the records and
 * nothing here removes one, which keeps the plain pointers in _activeTimers and _checked valid.
 */
#include "rules/timers/user_timers_model.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

#include "data/library/library_service.h"
#include "engine/core/log.h"
#include "framework/services/service_locator.h"
#include "framework/time/time_service.h"
#include "rules/timers/timer.h"

namespace Game::Core::Model::Timers {

using Data::User::TimerInfo;

int UserTimersModel::ServerTime() { return RequireService<ITimeService>().GetCurrentTime(); }

TimerInfo& UserTimersModel::GetUserTimer(Timer& timer) {
  if (!_timerByData.Contains(timer.Id())) {
    auto info = std::make_unique<TimerInfo>();
    info->SetTimer(timer);
    _timerByData.Set(timer.Id(), std::move(info));
  }
  return *_timerByData.At(timer.Id());
}

bool UserTimersModel::IsRunning(const Timer& timer) const {
  const auto* info = _timerByData.Find(timer.Id());
  return info && (*info)->Active();
}

void UserTimersModel::Apply(Timer& timer, int startTime, int tick, bool restart) {
  timer.CheckDuration();  // A profile can spell a timer out, and is applied before any post-read.
  const std::int64_t elapsed = std::int64_t{ServerTime()} - startTime;
  const std::int64_t duration = timer.Duration();
  // With a period of 60 and 3 repeats, a run is over once 180 seconds have passed. A repeat of 0
  // sets no end.
  if (startTime <= 0 || (timer.Repeat() != 0 && timer.Repeat() * duration <= elapsed)) {
    StopTimer(timer);
    return;
  }
  TimerInfo& info = GetUserTimer(timer);
  MoveToBack(info);
  if (info.Active()) {
    if (restart) info.Restart(startTime);
    return;
  }
  // A saved count runs ahead of the clock once newer game data has made the period longer.
  const auto periodsPassed = static_cast<int>(std::max<std::int64_t>(elapsed / duration, 0));
  // With a period of 60 and a start 150 seconds ago, 2 periods have passed, so a saved tick of 5
  // becomes 2 and a tick of 1 stays. A start in the future can give a negative quotient, which is
  // raised to 0 to keep the bounds of the clamp in order.
  info.Start(startTime, std::clamp(tick, 0, periodsPassed));
}

void UserTimersModel::StopTimer(Timer& timer) {
  TimerInfo& info = GetUserTimer(timer);
  // The erase tells whether the timer was running, so a second stop leaves the record alone.
  if (std::erase(_activeTimers, &info) > 0) info.Stop(_user);
}

void UserTimersModel::UpdateUserTimers(const Records& data) {
  for (const auto& [id, record] : data) {
    if (record) {
      Resume(*record);
    } else {
      StopTimer(Data::Required(Service::Library::FindLibraryObject<Timer>(id), "Timer " + id));
    }
  }
}

void UserTimersModel::UpdateUserTimers(const UserTimersModel& data) {
  // The actions that the tick's commit sets off run during the check too, but are not the tick's.
  const TimerInfo* restartable = IsCheckedTickRun(data._user) ? _checked : nullptr;
  for (const auto& [id, record] : data._timerByData) {
    // Timers are compared, not records, because the overlay's model holds its own record for the
    // same timer.
    Resume(*record, restartable && &record->Timer() == &restartable->Timer());
  }
}

void UserTimersModel::WriteTo(Records& timers) const {
  for (TimerInfo* info : ActiveByDueTime()) timers.Set(info->Id(), info);
}

void UserTimersModel::UpdateTime(float deltaTime) {
  if (!_ticker.Advance(deltaTime)) return;
  const int now = ServerTime();
  const auto isDue = [now](const TimerInfo* info) {
    return info->Active() && info->NextUpdateTime() <= now;
  };

  // A copy, since the actions and MoveToBack change _activeTimers during the loops below.
  std::vector<TimerInfo*> due = ActiveByDueTime();
  due.erase(std::ranges::find_if_not(due, isDue), due.end());
  // Timers that keep falling due together take turns to go first.
  for (TimerInfo* info : std::views::reverse(due)) MoveToBack(*info);
  for (TimerInfo* info : due) {
    // The action of an earlier timer may have stopped or restarted this one.
    if (!isDue(info)) continue;
    _checked = info;
    Engine::Guarded("Timer " + info->Id(), [&] { Check(*info, now); });
    _checked = nullptr;
  }
}

std::vector<TimerInfo*> UserTimersModel::ActiveByDueTime() const {
  std::vector<TimerInfo*> sorted = _activeTimers;
  // The sort must be stable: records due in the same second keep their order from _activeTimers.
  std::ranges::stable_sort(sorted, {}, &TimerInfo::NextUpdateTime);
  return sorted;
}

void UserTimersModel::MoveToBack(TimerInfo& info) {
  std::erase(_activeTimers, &info);
  _activeTimers.push_back(&info);
}

void UserTimersModel::Resume(const TimerInfo& record, bool restart) {
  Apply(record.Timer(), record.StartTime(), record.Tick(), restart);
}

bool UserTimersModel::IsCheckedTickRun(const Data::User::User& overlay) const {
  const Data::Timer::TimerAction* tick = _checked ? _checked->Timer().OnTickAction() : nullptr;
  return tick && tick->User() == &overlay;
}

void UserTimersModel::Check(TimerInfo& info, int now) {
  // The stop waits until Update has returned, so the tick action still finds its timer running.
  // Listeners hear of the last tick too, after the stop.
  if (!info.Update(_user, now)) StopTimer(info.Timer());
  EventTimerTick(info);
}

}  // namespace Game::Core::Model::Timers
