#pragma once

#include <vector>

#include "rules/accessors/abstract_accessor.h"
#include "rules/conditions/condition.h"
#include "rules/operations/user_operation.h"

namespace Game::Data::Actions {

/// Applies operations in order; each sees what those before it wrote.
class UserOperationList : public Generated<UserOperationList, UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_list";
  static void Describe(Fields<UserOperationList>& fields) {
    fields.Key("operations", &UserOperationList::_operations);
  }

  const std::vector<UserOperation*>& Operations() const { return _operations; }

  void Apply(UserActionContext& context) const override;

 private:
  std::vector<UserOperation*> _operations;
};

/// Applies an operation if a condition holds for the overlay.
class ConditionalUserOperation : public Generated<ConditionalUserOperation, UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "conditional_user_operation";
  static void Describe(Fields<ConditionalUserOperation>& fields) {
    fields.Key("condition", &ConditionalUserOperation::_condition)
        .Key("operation", &ConditionalUserOperation::_operation);
  }

  Data::Condition::Condition& Condition() const { return Required(_condition, "condition"); }
  UserOperation& Operation() const { return Required(_operation, "operation"); }

  void Apply(UserActionContext& context) const override;

 private:
  Data::Condition::Condition* _condition = nullptr;
  UserOperation* _operation = nullptr;
};

/// Does nothing, for an action that has nothing to change.
class UserVoidOperation : public Generated<UserVoidOperation, UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "user_void_operation";

  void Apply(UserActionContext& /*context*/) const override {}
};

/// Holds expressions for whoever is working on the game data, and does nothing with them.
class UserOperationDebug : public Generated<UserOperationDebug, UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_debug";
  static void Describe(Fields<UserOperationDebug>& fields) {
    fields.Key("value_string", &UserOperationDebug::_valueString)
        .Key("value_int", &UserOperationDebug::_valueInt)
        .Key("value_bool", &UserOperationDebug::_valueBool)
        .Key("condition", &UserOperationDebug::_condition);
  }

  AbstractStringAccessor* ValueString() const { return _valueString; }
  AbstractIntAccessor* ValueInt() const { return _valueInt; }
  AbstractBoolAccessor* ValueBool() const { return _valueBool; }
  Data::Condition::Condition* Condition() const { return _condition; }

  void Apply(UserActionContext& /*context*/) const override {}

 private:
  AbstractStringAccessor* _valueString = nullptr;
  AbstractIntAccessor* _valueInt = nullptr;
  AbstractBoolAccessor* _valueBool = nullptr;
  Data::Condition::ConditionTrue _always;
  Data::Condition::Condition* _condition = &_always;
};

/// Can be read, but not applied: this game has no turns.
class UserOperationAddTurns : public Generated<UserOperationAddTurns, UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_add_turns";
  static void Describe(Fields<UserOperationAddTurns>& fields) {
    fields.Key("num_moves", &UserOperationAddTurns::_numMoves);
  }

  int NumMoves() const { return _numMoves; }

 private:
  int _numMoves = 0;
};

}  // namespace Game::Data::Actions
