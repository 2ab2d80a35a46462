#include "rules/actions/user_action.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "framework/services/service_locator.h"
#include "rules/actions/action_call_service.h"

namespace Game::Data::Actions {

void UserAction::Invoke(Data::User::User& user, Engine::Handler<bool> callback,
                        FailureHandler failed) {
  Invoke(std::make_shared<UserActionContext>(user), std::move(callback), std::move(failed));
}

void UserAction::Invoke(std::shared_ptr<UserActionContext> context, Engine::Handler<bool> callback,
                        FailureHandler failed) {
  if (!context) throw std::invalid_argument("action context cannot be null");
  Core::RequireService<Core::Service::IActionCallService>().AddToQueue(
      [this, failed = std::move(failed)](const auto& queued) {
        if (!failed) return ServiceCall(queued);
        try {
          return ServiceCall(queued);
        } catch (const std::exception& error) {
          failed(error);
          return false;
        }
      },
      std::move(context), std::move(callback));
}

void UserAction::ReadPost() {
  if (!_operation) throw DataError("Operation is null in action");
}

bool UserAction::ServiceCall(const std::shared_ptr<UserActionContext>& context) {
  _currentContext = context;
  if (!Available().Validate(context->User())) return false;
  Required(_operation, "operation").Apply(*context);
  context->Commit();
  return true;
}

}  // namespace Game::Data::Actions
