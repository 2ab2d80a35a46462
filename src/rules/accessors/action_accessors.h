#pragma once

#include <optional>
#include <string>

#include "rules/accessors/abstract_accessor.h"

namespace Game::Data::Actions {

/// The context of the action whose overlay `user` is. Any other user is a `TypeError`.
const DataObject& RunningContext(const BaseUser& user);

/// Reads a property that the caller of the running action set on its context.
template <class Derived, class Family>
class ActionAccessor : public Generated<Derived, Family> {
 public:
  using ValueType = typename Family::ValueType;
  static void Describe(Fields<Derived>& fields) { fields.Key("param", &ActionAccessor::_param); }

  ValueType GetValue(const BaseUser& user) const override {
    return RunningContext(user).GetPropertyValue<ValueType>(_param.value_or(""));
  }

 private:
  std::optional<std::string> _param;
};

/// A boolean passed to the running action.
class ActionBoolAccessor : public ActionAccessor<ActionBoolAccessor, AbstractBoolAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "action_bool_accessor";
};

/// An integer passed to the running action.
class ActionIntAccessor : public ActionAccessor<ActionIntAccessor, AbstractIntAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "action_int_accessor";
};

/// A text passed to the running action.
class ActionStringAccessor : public ActionAccessor<ActionStringAccessor, AbstractStringAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "action_string_accessor";
};

/// An object passed to the running action.
class ActionObjectAccessor : public ActionAccessor<ActionObjectAccessor, AbstractObjectAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "action_object_accessor";
};

}  // namespace Game::Data::Actions
