#include "rules/actions/action_call_service.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace Game::Core::Service {

void ActionCallService::AddToQueue(Action action, Context context, Engine::Handler<bool> callback,
                                   Name name) {
  Queue& queue = _actionsQueues[&context->OriginalUser()];
  queue.push_back({std::move(action), std::move(context), std::move(callback), std::move(name)});
  if (queue.size() == 1) Drain(queue);
}

void ActionCallService::Drain(Queue& queue) {
  // Only the first call's caller is waiting: the calls queued behind it were made by callers that
  // have returned, and a failure of theirs is nobody's on this stack.
  std::exception_ptr firstFailure;
  for (bool first = true; !queue.empty(); queue.pop_front(), first = false) {
    const ActionCallData& call = queue.front();
    try {
      call.callback(call.action(call.context));
    } catch (const std::exception& error) {
      if (first) {
        firstFailure = std::current_exception();
      } else {
        Engine::Log::Error("A queued action failed: {}: {}",
                           call.name ? call.name() : "an action that nobody named", error.what());
      }
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace Game::Core::Service
