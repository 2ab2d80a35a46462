/*
 * Default subscriptions that throw with the accessor's type name, so a kind that cannot report
 * changes fails at once instead of staying silent.
 */
#include "rules/accessors/abstract_accessor.h"

namespace Game::Data::Actions {

void AbstractAccessor::Subscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) {
  throw Core::Serial::NotImplementedError("in " + GetType()->Name());
}

void AbstractAccessor::Unsubscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) {
  throw Core::Serial::NotImplementedError("in " + GetType()->Name());
}

}  // namespace Game::Data::Actions
