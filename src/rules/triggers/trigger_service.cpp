#include "rules/triggers/trigger_service.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "data/user/subscriber_guard.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "rules/triggers/action_trigger.h"

namespace Game::Core::Service {

using Data::Actions::ActionTrigger;

namespace {

constexpr std::string_view FAILED_CONDITION =
    "cannot check its condition, and counts as not available";
constexpr std::string_view FAILED_ACTION = "failed in its action, and counts as not available";

constexpr std::string_view KIND = "Trigger";

}  // namespace

// A trigger that game data brings back, read again or under the same id, starts with its failures
// forgotten: under that data they are news.
void TriggerService::RegisterTrigger(ActionTrigger& trigger) {
  _triggers.push_back(&trigger);
  Data::User::SubscriberGuard::Forget(KIND, trigger.Id());
}

void TriggerService::UnregisterTrigger(ActionTrigger& trigger) {
  std::erase(_triggers, &trigger);
  Data::User::SubscriberGuard::Forget(KIND, trigger.Id());
}

void TriggerService::Initialize() {
  for (ActionTrigger* trigger : _triggers) Start(*trigger);
  UpdateQueue();
}

Data::User::UserModel& TriggerService::User() const {
  return Data::Required(_model, "The trigger service's model").User();
}

void TriggerService::Start(ActionTrigger& trigger) {
  Data::Condition::Condition& available = trigger.Action().Available();
  const Engine::Handler<> check(this, [this, &trigger] { AddToQueue(trigger); });
  try {
    available.Subscribe(User(), check);
  } catch (const std::exception& error) {
    // What was subscribed before the failure would go on checking the trigger at every change.
    // Unsubscribing fails where subscribing did, having undone all before it.
    try {
      available.Unsubscribe(User(), check);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    }
    check();
    Data::User::SubscriberGuard::Report(KIND, trigger.Id(), "is checked only once", error);
    return;
  }
  check();
}

void TriggerService::AddToQueue(ActionTrigger& trigger) {
  if (!IsAvailable(trigger)) return;
  if (std::ranges::count(_invocationQueue, &trigger) > 0) return;
  _invocationQueue.push_back(&trigger);
  UpdateQueue();
}

void TriggerService::UpdateQueue() {
  while (!_invocationQueue.empty()) {
    const ActionTrigger& trigger = *_invocationQueue.front();
    _invocationQueue.pop_front();
    if (!AllowRun(trigger)) continue;
    // The run may wait behind the action that is committing, and must not fail that one.
    trigger.Action().Invoke("trigger " + trigger.Id(), User(), {},
                            {this, [&trigger](const std::exception& error) {
                               Data::User::SubscriberGuard::Report(KIND, trigger.Id(),
                                                                   FAILED_ACTION, error);
                             }});
  }
}

bool TriggerService::IsAvailable(const ActionTrigger& trigger) {
  bool available = false;
  Data::User::SubscriberGuard::Run(KIND, trigger.Id(), FAILED_CONDITION, [&] {
    available = trigger.Action().Available().Validate(User());
  });
  return available;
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
