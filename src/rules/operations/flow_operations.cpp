#include "rules/operations/flow_operations.h"

#include "rules/actions/user_action_context.h"

namespace Game::Data::Actions {

void UserOperationList::Apply(UserActionContext& context) const {
  for (const UserOperation* operation : _operations) {
    Required(operation, "An entry of operations").Apply(context);
  }
}

void ConditionalUserOperation::Apply(UserActionContext& context) const {
  if (Condition().Validate(context.User())) Operation().Apply(context);
}

}  // namespace Game::Data::Actions
