#pragma once

#include <map>
#include <memory>

#include "framework/runtime/delay_call.h"
#include "framework/services/service.h"
#include "rules/game/model.h"
#include "rules/triggers/scheduled_condition.h"

namespace Game::Core::Service {

/// Updates scheduled conditions when the application's user's times for them arrive.
class IScheduleConditionService : public virtual IService {
 public:
  /// An unset time is set to now, directly and outside any action. A condition is in the schedule
  /// at most once for each second.
  virtual void AddToSchedule(Data::Condition::ScheduledCondition& condition) = 0;
  /// Updates the conditions that are due, the earliest first, and waits for the next.
  virtual void UpdateQueue() = 0;
};

/// The schedule. It sleeps on one delayed call of the runtime service.
class ScheduledConditionService : public IScheduleConditionService {
 public:
  void Connect(Model::Model& model) { _model = &model; }

  void AddToSchedule(Data::Condition::ScheduledCondition& condition) override;
  void UpdateQueue() override;

 private:
  void WaitForFirst();

  Model::Model* _model = nullptr;
  /// By time, in Unix seconds.
  std::multimap<int, Data::Condition::ScheduledCondition*> _conditionsQueue;
  std::shared_ptr<DelayCall> _nextCall;
};

}  // namespace Game::Core::Service
