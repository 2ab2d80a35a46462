#include "rules/conditions/composite_conditions.h"

#include <algorithm>

namespace Game::Data::Condition {

void ConditionList::Subscribe(BaseUser& user, const Engine::Handler<>& callback) {
  for (Condition* child : _conditions) child->Subscribe(user, callback);
}

void ConditionList::Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) {
  for (Condition* child : _conditions) child->Unsubscribe(user, callback);
}

void ConditionList::FillForm(IUserConditionForm& form) {
  for (Condition* child : _conditions) child->FillForm(form);
}

void ConditionList::Read(ISerialReadInput& input) {
  Condition::Read(input);
  for (Condition* child : _conditions) Adopt(Required(child, "An entry of conditions"));
}

Condition* ConditionList::Find(const Type& type) {
  const auto found =
      std::ranges::find_if(_conditions, [&](Condition* child) { return type.isInstance(*child); });
  return found != _conditions.end() ? *found : nullptr;
}

bool ConditionAnd::Validate(const BaseUser& user) const {
  return std::ranges::all_of(_conditions, [&](Condition* child) { return child->Validate(user); });
}

bool ConditionOr::Validate(const BaseUser& user) const {
  return std::ranges::any_of(_conditions, [&](Condition* child) { return child->Validate(user); });
}

void ConditionNot::Read(ISerialReadInput& input) {
  Generated::Read(input);
  Adopt(Condition());
}

}  // namespace Game::Data::Condition
