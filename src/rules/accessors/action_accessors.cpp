/*
 * Finds the running action's context by downcasting the user, so evaluating with a user that is no
 * overlay throws.
 */
#include "rules/accessors/action_accessors.h"

#include "rules/actions/user_action_context.h"

namespace Game::Data::Actions {

const DataObject& RunningContext(const BaseUser& user) {
  const auto* overlay = dynamic_cast<const ContextUser*>(&user);
  if (!overlay) throw TypeError("An action's properties can only be read while it runs");
  return overlay->Context();
}

}  // namespace Game::Data::Actions
