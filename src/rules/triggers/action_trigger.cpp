/*
 * Registers triggers once their data is read, and first puts a time condition around the action of
 * a scheduled one.
 */
#include "rules/triggers/action_trigger.h"

#include "framework/services/service_locator.h"
#include "rules/triggers/trigger_service.h"

namespace Game::Data::Actions {
namespace {

Core::Service::ITriggerService& Triggers() {
  return Core::RequireService<Core::Service::ITriggerService>();
}

}  // namespace

void ActionTrigger::ReadPost() {
  Required(_action, "action");
  Triggers().RegisterTrigger(*this);
}

void ActionTrigger::UndoReadPost() { Triggers().UnregisterTrigger(*this); }

void ScheduledActionTrigger::ReadPost() {
  // A trigger that stands twice in its document gets here twice.
  Condition::Condition& available = Action().Available();
  // After the first pass the action's condition is _scheduled itself. Wrapping it again would
  // destroy it and leave the new one referring to itself.
  if (!_scheduled || &available != &*_scheduled) {
    Action().SetAvailableCondition(_scheduled.emplace(_scheduleTime, available));
  }
  Generated::ReadPost();
}

}  // namespace Game::Data::Actions
