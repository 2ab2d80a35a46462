/*
 * Passes evaluation, subscription and form filling from composite conditions down to their
 * children. Children are reached through a `Walks` object, which lets a walk keep track of what it
 * has already met when links share a part. Reading also ties children to their parent, through
 * which they find a context they lack themselves.
 */
#include "rules/conditions/composite_conditions.h"

#include <algorithm>

#include "rules/conditions/walks.h"

namespace Game::Data::Condition {

void ConditionList::Subscribe(BaseUser& user, const Engine::Handler<>& callback) {
  const Walks::Subscription walk(user, callback, Walks::Subscription::Direction::SUBSCRIBE);
  for (Condition* child : _conditions) walk.PassOn(*child);
}

void ConditionList::Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) {
  const Walks::Subscription walk(user, callback, Walks::Subscription::Direction::UNSUBSCRIBE);
  for (Condition* child : _conditions) walk.PassOn(*child);
}

void ConditionList::FillForm(IUserConditionForm& form) {
  const Walks::FormFilling walk(&form);
  for (Condition* child : _conditions) {
    // A child that this walk has met before, perhaps through another link, is not filled in again.
    if (walk.IsNew(child)) child->FillForm(form);
  }
}

void ConditionList::Read(ISerialReadInput& input) {
  // The entries have to be read before they can be adopted. A null entry is refused here, so the
  // loops elsewhere dereference children without a check. Children given to `Add` are not adopted
  // and get no context from this list.
  Condition::Read(input);
  for (Condition* child : _conditions) Adopt(Required(child, "An entry of conditions"));
}

Condition* ConditionList::Find(const Type& type) {
  // Looks at direct children only and never matches the list itself, unlike the version in the
  // base class.
  const auto found =
      std::ranges::find_if(_conditions, [&](Condition* child) { return type.isInstance(*child); });
  return found != _conditions.end() ? *found : nullptr;
}

bool ConditionAnd::Validate(const BaseUser& user) const {
  const Walks::Evaluation evaluation(user);
  // An empty list holds, as no child fails.
  return std::ranges::all_of(_conditions,
                             [&](const Condition* child) { return evaluation.Validate(*child); });
}

bool ConditionOr::Validate(const BaseUser& user) const {
  const Walks::Evaluation evaluation(user);
  // An empty list does not hold, the opposite of `ConditionAnd`.
  return std::ranges::any_of(_conditions,
                             [&](const Condition* child) { return evaluation.Validate(*child); });
}

void ConditionWrapper::Subscribe(BaseUser& user, const Engine::Handler<>& callback) {
  Walks::Subscribe(user, callback, Condition());
}

void ConditionWrapper::Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) {
  Walks::Unsubscribe(user, callback, Condition());
}

bool ConditionWrapper::Holds(const BaseUser& user) const {
  return Walks::Evaluation(user).Validate(Condition());
}

bool ConditionNot::Validate(const BaseUser& user) const { return !Holds(user); }

bool StaticCondition::Validate(const BaseUser& user) const { return Holds(user); }

void StaticCondition::FillForm(IUserConditionForm& form) {
  const Walks::FormFilling walk(&form);
  // The form receives what the inner condition maps, not this wrapper, so linking to a condition
  // fills a form just as writing it in place does.
  if (walk.IsNew(&Condition())) Condition().FillForm(form);
}

void ConditionNot::Read(ISerialReadInput& input) {
  Generated::Read(input);
  // `Condition()` throws on a missing child, so a negation without one already fails while it is
  // read.
  Adopt(Condition());
}

}  // namespace Game::Data::Condition
