#include "rules/operations/user_operation.h"

#include <fmt/core.h>

namespace Game::Data::Actions {

void UserOperation::Apply(UserActionContext& /*context*/) const {
  throw Core::Serial::NotImplementedError(fmt::format("{} cannot be applied", ClassId()));
}

}  // namespace Game::Data::Actions
