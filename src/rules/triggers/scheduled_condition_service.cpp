/*
 * Holds conditions in order of time and wakes for the earliest. AddToSchedule files an entry, and
 * UpdateQueue takes out and updates what is due, then leaves a single delayed call that leads back
 * to it.
 */
#include "rules/triggers/scheduled_condition_service.h"

#include <algorithm>
#include <cstdint>

#include "framework/runtime/runtime_service.h"
#include "framework/services/service_locator.h"
#include "framework/time/time_service.h"
#include "rules/user/user.h"

namespace Game::Core::Service {
namespace {

int Now() { return RequireService<ITimeService>().GetCurrentTime(); }

}  // namespace

void ScheduledConditionService::AddToSchedule(Data::Condition::ScheduledCondition& condition) {
  Data::BaseUser& user = Data::Required(_model, "The schedule's model").User();
  int time = condition.ScheduleTime().GetValue(user);
  if (time == 0) {
    time = Now();
    condition.ScheduleTime().SetValue(user, time);
  }
  // Only entries of the same second are compared. A condition moved from 100 to 200 keeps both
  // entries and is updated at each.
  const auto [first, last] = _conditionsQueue.equal_range(time);
  if (std::none_of(first, last, [&](const auto& entry) { return entry.second == &condition; })) {
    _conditionsQueue.emplace(time, &condition);
  }
  UpdateQueue();
}

void ScheduledConditionService::UpdateQueue() {
  // A delayed call counts frame time, so it can wake before the clock has reached its entry.
  while (!_conditionsQueue.empty() && _conditionsQueue.begin()->first <= Now()) {
    // Taken out before its update, so a handler that comes back into the schedule does not meet
    // the same entry again.
    const auto due = _conditionsQueue.extract(_conditionsQueue.begin());
    WaitForFirst();  // The rest must not be stranded if the update throws.
    due.mapped()->Update();
  }
  WaitForFirst();
}

void ScheduledConditionService::WaitForFirst() {
  // Comes before the check for an empty queue, so that no old call stays behind when nothing is
  // left to wait for.
  if (_nextCall) _nextCall->Destroy();
  if (_conditionsQueue.empty()) return;
  const std::int64_t delay = std::int64_t{_conditionsQueue.begin()->first} - Now();
  _nextCall = RequireService<IRuntimeService>().DelayCall(
      {this, &ScheduledConditionService::UpdateQueue}, static_cast<float>(delay));
}

}  // namespace Game::Core::Service
