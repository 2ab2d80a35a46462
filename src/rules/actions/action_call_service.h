#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/services/service.h"
#include "rules/actions/user_action_context.h"

namespace Game::Core::Service {

/// Runs each user's actions strictly one after another, in the order they were invoked, so that
/// each sees all that the earlier ones committed.
class IActionCallService : public virtual IService {
 public:
  using Context = std::shared_ptr<Data::Actions::UserActionContext>;
  /// One run; tells whether the action was available.
  using Action = std::function<bool(const Context&)>;
  /// Says which action the call runs and who asked for it, for the log. Called only on a failure.
  using Name = std::function<std::string()>;

  /// If the user's queue is idle, it is drained before this returns. A call that throws is dropped
  /// and the rest still run. An exception of this call is then thrown on; those of the calls that
  /// were queued behind it are logged with their names.
  virtual void AddToQueue(Action action, Context context, Engine::Handler<bool> callback,
                          Name name) = 0;
};

/// The action-call service: one queue for each real user.
class ActionCallService : public IActionCallService {
 public:
  void AddToQueue(Action action, Context context, Engine::Handler<bool> callback,
                  Name name) override;

 private:
  struct ActionCallData {
    Action action;
    Context context;
    Engine::Handler<bool> callback;
    Name name;
  };
  /// The running call stays at the front until its callback has returned.
  using Queue = std::deque<ActionCallData>;

  static void Drain(Queue& queue);

  std::unordered_map<const Data::User::User*, Queue> _actionsQueues;
};

}  // namespace Game::Core::Service
