#include "rules/triggers/trigger_service.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "rules/triggers/action_trigger.h"

namespace Game::Core::Service {

using Data::Actions::ActionTrigger;

void TriggerService::RegisterTrigger(ActionTrigger& trigger) { _triggers.push_back(&trigger); }

void TriggerService::UnregisterTrigger(ActionTrigger& trigger) { std::erase(_triggers, &trigger); }

void TriggerService::Initialize() {
  for (ActionTrigger* trigger : _triggers) Start(*trigger);
  UpdateQueue();
}

Data::User::UserModel& TriggerService::User() const {
  return Data::Required(_model, "The trigger service's model").User();
}

void TriggerService::Start(ActionTrigger& trigger) {
  const Engine::Handler<> check(this, [this, &trigger] { AddToQueue(trigger); });
  try {
    trigger.Action().Available().Subscribe(User(), check);
  } catch (const Data::DataError& error) {
    Engine::Log::Error("Trigger {} is checked only once: {}", trigger.Id(), error.what());
    // Such a condition may well fail to evaluate too, which must not keep the others from starting.
    Engine::Guarded("Trigger " + trigger.Id(), check);
    return;
  }
  check();
}

void TriggerService::AddToQueue(ActionTrigger& trigger) {
  if (!trigger.Action().Available().Validate(User())) return;
  if (std::ranges::count(_invocationQueue, &trigger) > 0) return;
  _invocationQueue.push_back(&trigger);
  UpdateQueue();
}

void TriggerService::UpdateQueue() {
  while (!_invocationQueue.empty()) {
    const ActionTrigger& trigger = *_invocationQueue.front();
    _invocationQueue.pop_front();
    if (AllowRun(trigger)) trigger.Action().Invoke(User());
  }
}

bool TriggerService::AllowRun(const ActionTrigger& trigger) {
  if (_countedFrame != Engine::Time::Frame()) {
    _countedFrame = Engine::Time::Frame();
    _runsInFrame.clear();
  }
  const int runs = ++_runsInFrame[&trigger];
  if (runs == MAX_RUNS_PER_FRAME + 1) {
    Engine::Log::Error("Trigger {} keeps firing, and was cut off after {} runs", trigger.Id(),
                       MAX_RUNS_PER_FRAME);
  }
  return runs <= MAX_RUNS_PER_FRAME;
}

}  // namespace Game::Core::Service
