#include "rules/actions/user_action_context.h"

#include "data/user/user_service.h"
#include "engine/core/log.h"
#include "framework/services/service_locator.h"

namespace Game::Data::Actions {

const Value* ContextUserParams::Find(const std::string& paramId) const {
  const Value* written = BaseUserParams::Find(paramId);
  return written ? written : _userParams.Find(paramId);
}

void UserActionContext::Commit() {
  _user.UserParams().Update(_contextUser.UserParams());
  _user.TimersModel().UpdateUserTimers(_contextUser.TimersModel());
  // Play goes on with a full disk: every save writes the whole user, so the next one makes up.
  Engine::Guarded("Cannot save the profile",
                  [] { Core::RequireService<Core::Service::User::IUserService>().SaveUser(); });
}

}  // namespace Game::Data::Actions
