/*
 * Runs user actions through the action-call service. The `Invoke` overloads all end in the one
 * that takes a caller and a context, which queues one closure to run the action and another to
 * name it for the log. A run checks availability, applies the operation and commits, in that
 * order. Both closures hold a plain `this`, so the action must outlive its queued calls.
 */
#include "rules/actions/user_action.h"

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <utility>

#include "data/model/game_data_manifest.h"
#include "framework/services/service_locator.h"
#include "rules/actions/action_call_service.h"

namespace Game::Data::Actions {

void UserAction::Invoke(std::string_view caller, Data::User::User& user,
                        Engine::Handler<bool> callback, FailureHandler failed) {
  Invoke(caller, std::make_shared<UserActionContext>(user), std::move(callback), std::move(failed));
}

void UserAction::Invoke(std::string_view caller, std::shared_ptr<UserActionContext> context,
                        Engine::Handler<bool> callback, FailureHandler failed) {
  // Checked before queueing, because the service finds the user's queue through the context.
  if (!context) throw std::invalid_argument("action context cannot be null");
  // The closures own `failed` and a copy of the caller's name, since a queued call may run after
  // the caller has returned.
  Core::RequireService<Core::Service::IActionCallService>().AddToQueue(
      [this, failed = std::move(failed)](const auto& queued) {
        if (!failed) return ServiceCall(queued);
        try {
          return ServiceCall(queued);
        } catch (const std::exception& error) {
          // If the handler itself throws, that exception goes on to the queue.
          failed(error);
          return false;
        }
      },
      std::move(context), std::move(callback),
      [this, caller = std::string(caller)] { return NameCall(caller); });
}

void UserAction::Invoke(Data::User::User& user, Engine::Handler<bool> callback,
                        FailureHandler failed) {
  Invoke(std::string_view(), user, std::move(callback), std::move(failed));
}

void UserAction::Invoke(std::shared_ptr<UserActionContext> context, Engine::Handler<bool> callback,
                        FailureHandler failed) {
  Invoke(std::string_view(), std::move(context), std::move(callback), std::move(failed));
}

std::optional<std::string> UserAction::KnownId() const {
  // An id of its own takes precedence over the one in the document.
  if (const auto* named = dynamic_cast<const StaticUserAction*>(this)) return named->Id();
  if (const auto* id = GameDataManifest::Manifest().Document().FindId(*this)) {
    return std::string(*id);
  }
  return std::nullopt;
}

std::string UserAction::NameCall(std::string_view caller) const {
  const std::optional<std::string> id = KnownId();
  // Gives, for example, "action open_door, invoked by trigger welcome".
  std::string name = id ? fmt::format("action {}", *id) : "an action without an id";
  if (!caller.empty()) name += fmt::format(", invoked by {}", caller);
  return name;
}

void UserAction::ReadPost() {
  // Availability needs no check of this kind to have a default: it starts out as the built-in
  // `_always`.
  if (!_operation) throw DataError("Operation is null in action");
}

bool UserAction::ServiceCall(const std::shared_ptr<UserActionContext>& context) {
  // Stored before the check, so that an unavailable run also becomes the latest one. Sharing
  // ownership keeps the context alive after the queue drops the call.
  _currentContext = context;
  if (!Available().Validate(context->User())) return false;
  Required(_operation, "operation").Apply(*context);
  // Reached only if the operation did not throw, so a failed run is not committed.
  context->Commit();
  return true;
}

}  // namespace Game::Data::Actions
