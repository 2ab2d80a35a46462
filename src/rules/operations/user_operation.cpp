#include "rules/operations/user_operation.h"

#include <fmt/core.h>

#include "rules/conditions/cycle_check.h"

namespace Game::Data::Actions {

void UserOperation::Apply(UserActionContext& /*context*/) const {
  throw Core::Serial::NotImplementedError(fmt::format("{} cannot be applied", ClassId()));
}

void UserOperation::ReadPost() { RefuseCycle(*this); }

}  // namespace Game::Data::Actions
