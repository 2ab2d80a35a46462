/*
 * Joins a wrapped condition with a per-user time. A subscriber is attached both to the wrapped
 * condition and to OnUpdate, so it hears of a change in either. Subscribing also enters the
 * schedule, whose service calls Update when the time has come.
 */
#include "rules/triggers/scheduled_condition.h"

#include "data/user/subscriber_guard.h"
#include "framework/services/service_locator.h"
#include "framework/time/time_service.h"
#include "rules/triggers/scheduled_condition_service.h"
#include "rules/user/user.h"

namespace Game::Data::Condition {
namespace {

Core::Service::IScheduleConditionService& Schedule() {
  return Core::RequireService<Core::Service::IScheduleConditionService>();
}

}  // namespace

bool ScheduledCondition::Validate(const BaseUser& user) const {
  const auto& time = Core::RequireService<Core::ITimeService>();
  return _condition.Validate(user) && time.GetCurrentTime() >= _scheduleTime.GetValue(user);
}

void ScheduledCondition::Subscribe(BaseUser& user, const Engine::Handler<>& callback) {
  Init();
  _condition.Subscribe(user, callback);
  OnUpdate.Add(callback);
  Schedule().UpdateQueue();
}

void ScheduledCondition::Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) {
  _condition.Unsubscribe(user, callback);
  OnUpdate.Remove(callback);
}

void ScheduledCondition::Update() const {
  User::SubscriberGuard::Raise(OnUpdate, "A subscriber of", _scheduleTime.Id());
}

void ScheduledCondition::Init() {
  BaseUser& user = Core::Model::Model::Instance().User();
  const Engine::Handler<> reschedule(this, &ScheduledCondition::AddToSchedule);
  // Init runs at every Subscribe. Without this removal, handlers would pile up and one new time
  // would call AddToSchedule once for each of them.
  _scheduleTime.Unsubscribe(user, reschedule);
  _scheduleTime.Subscribe(user, reschedule);
  AddToSchedule();
}

void ScheduledCondition::AddToSchedule() { Schedule().AddToSchedule(*this); }

}  // namespace Game::Data::Condition
