#pragma once

#include <vector>

#include "rules/conditions/condition.h"

namespace Game::Data::Condition {

/// What "and" and "or" share: a list of children, to which everything is passed on in order.
class ConditionList : public Condition {
 public:
  const std::vector<Condition*>& Conditions() const { return _conditions; }
  /// For composites built in code. The child must outlive the list.
  void Add(Condition& child) { _conditions.push_back(&child); }

  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override;
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override;
  void FillForm(IUserConditionForm& form) override;
  void Read(ISerialReadInput& input) override;

 protected:
  Condition* Find(const Type& type) override;

  std::vector<Condition*> _conditions;
};

/// Holds unless a child does not. Children after that one are not evaluated.
class ConditionAnd : public Generated<ConditionAnd, ConditionList> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_and";
  static void Describe(Fields<ConditionAnd>& fields) {
    fields.Key("conditions", &ConditionAnd::_conditions);
  }

  bool Validate(const BaseUser& user) const override;
};

/// Holds if a child does. Children after that one are not evaluated.
class ConditionOr : public Generated<ConditionOr, ConditionList> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_or";
  static void Describe(Fields<ConditionOr>& fields) {
    fields.Key("conditions", &ConditionOr::_conditions);
  }

  bool Validate(const BaseUser& user) const override;
};

/// A condition around one other, whose changes are its own.
class ConditionWrapper : public Condition {
 public:
  /// Throws if the data left it out.
  Data::Condition::Condition& Condition() const { return Required(_condition, "condition"); }

  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override;
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override;

 protected:
  /// Whether the condition around which it is holds.
  bool Holds(const BaseUser& user) const;

  Data::Condition::Condition* _condition = nullptr;
};

/// Holds if its child does not.
class ConditionNot : public Generated<ConditionNot, ConditionWrapper> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_not";
  static void Describe(Fields<ConditionNot>& fields) {
    fields.Key("condition", &ConditionNot::_condition);
  }

  void SetCondition(Data::Condition::Condition& condition) { _condition = &condition; }

  bool Validate(const BaseUser& user) const override;
  void Read(ISerialReadInput& input) override;
};

/// A condition with an id, so that it is written once and linked to wherever it is needed.
class StaticCondition : public Generated<StaticCondition, WithId<ConditionWrapper>> {
 public:
  static constexpr std::string_view CLASS_ID = "static_condition";
  static void Describe(Fields<StaticCondition>& fields) {
    fields.Key("id", &StaticCondition::_id).Key("condition", &StaticCondition::_condition);
  }
  using Generated::Generated;

  bool Validate(const BaseUser& user) const override;
  void FillForm(IUserConditionForm& form) override;
};

}  // namespace Game::Data::Condition
