#pragma once

#include <optional>

#include "rules/actions/user_action.h"
#include "rules/triggers/scheduled_condition.h"

namespace Game::Data::Actions {

/// The action of a trigger.
class ScheduledTriggerAction : public Generated<ScheduledTriggerAction, UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "scheduled_trigger_action";

  using UserAction::SetAvailableCondition;
};

/// Runs its action by itself, whenever the action becomes available to the application's user. It
/// registers with the trigger service as its document is read.
class ActionTrigger : public Generated<ActionTrigger, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "action_trigger";
  static void Describe(Fields<ActionTrigger>& fields) {
    fields.Key("action", &ActionTrigger::_action);
  }
  using Generated::Generated;

  ScheduledTriggerAction& Action() const { return Required(_action, "action"); }

  void ReadPost() override;
  void UndoReadPost() override;

 private:
  ScheduledTriggerAction* _action = nullptr;
};

/// A trigger whose action is available, to any caller, only from a per-user time on. The action
/// sets the next time if it is to run again.
class ScheduledActionTrigger : public Generated<ScheduledActionTrigger, ActionTrigger> {
 public:
  static constexpr std::string_view CLASS_ID = "scheduled_action_trigger";
  static void Describe(Fields<ScheduledActionTrigger>& fields) {
    fields.Param("schedule_time", &ScheduledActionTrigger::_scheduleTime);
  }
  using Generated::Generated;

  /// In Unix seconds; 0 until it is scheduled.
  const ParamInt& ScheduleTime() const { return _scheduleTime; }

  void ReadPost() override;

 private:
  ParamInt _scheduleTime;
  std::optional<Condition::ScheduledCondition> _scheduled;
};

}  // namespace Game::Data::Actions
