#pragma once

#include "engine/core/event.h"
#include "rules/conditions/condition.h"

namespace Game::Data::Condition {

/// Holds when another condition does and a per-user time has come; an unset time has always come.
/// Subscribing puts it in the schedule, which tells its subscribers when that time arrives.
class ScheduledCondition : public Condition {
 public:
  ScheduledCondition(const ParamInt& scheduleTime, Condition& condition)
      : _scheduleTime(scheduleTime), _condition(condition) {}

  Engine::Event<> OnUpdate;

  /// In Unix seconds.
  const ParamInt& ScheduleTime() const { return _scheduleTime; }

  bool Validate(const BaseUser& user) const override;
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override;
  /// The condition stays in the schedule, for its other subscribers.
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override;

  /// Raises `OnUpdate`. A handler that throws is logged, and the others still hear.
  void Update() const;

 private:
  /// Enters the schedule now, and again whenever the application's user gets a new time.
  void Init();
  void AddToSchedule();

  const ParamInt& _scheduleTime;
  Condition& _condition;
};

}  // namespace Game::Data::Condition
