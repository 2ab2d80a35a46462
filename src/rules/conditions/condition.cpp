/*
 * Supplies what a condition does unless its kind overrides it: evaluation and subscription throw,
 * and a missing context is looked up through the parents.
 */
#include "rules/conditions/condition.h"

#include <fmt/core.h>

#include "rules/conditions/cycle_check.h"

namespace Game::Data::Condition {

bool Condition::Validate(const BaseUser& /*user*/) const {
  throw Core::Serial::NotImplementedError(fmt::format("{} cannot be evaluated", ClassId()));
}

void Condition::Subscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) {
  throw Core::Serial::NotImplementedError(fmt::format("{} cannot be subscribed to", ClassId()));
}

void Condition::Unsubscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) {
  throw Core::Serial::NotImplementedError(fmt::format("{} cannot be subscribed to", ClassId()));
}

std::string Condition::Description() const {
  return fmt::format("{} default description", ClassId());
}

StaticObject* Condition::Context() const {
  // The climb ends at the first context found or at a condition without a parent, whose own
  // context may be null.
  return _context || !_parent ? _context : _parent->Context();
}

// The check follows links, so it has to wait until the whole document has been read.
void Condition::ReadPost() { RefuseCycle(*this); }

Condition* Condition::Find(const Type& type) { return type.isInstance(*this) ? this : nullptr; }

}  // namespace Game::Data::Condition
