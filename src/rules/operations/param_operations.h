#pragma once

#include <optional>
#include <string>

#include "rules/accessors/abstract_accessor.h"
#include "rules/accessors/param_lookup.h"
#include "rules/actions/user_action_context.h"
#include "rules/operations/user_operation.h"

namespace Game::Data::Actions {

/// Writes the value of an `Accessor` into a per-user parameter of an object. The key that names the
/// parameter is the class id of its `Handle`, such as "param_int".
template <class Derived, class Accessor, class Handle>
class ParamOperation : public Generated<Derived, UserOperation> {
 public:
  static void Describe(Fields<Derived>& fields) {
    fields.Key("value", &ParamOperation::_value)
        .Key("object", &ParamOperation::_object)
        .Key(Handle::CLASS_ID, &ParamOperation::_paramName);
  }

  Accessor& Value() const { return Required(_value, "value"); }
  AbstractObjectAccessor& Object() const { return Required(_object, "object"); }
  const std::optional<std::string>& ParamName() const { return _paramName; }

  void Apply(UserActionContext& context) const override {
    const Handle& param = Target(context.User());
    param.SetValue(context.User(), Value().GetValue(context.User()));
  }

 protected:
  const Handle& Target(const BaseUser& user) const {
    return RequiredParam<Handle>(Required(Object().GetValue(user), "The object to change"),
                                 _paramName);
  }

 private:
  Accessor* _value = nullptr;
  AbstractObjectAccessor* _object = nullptr;
  std::optional<std::string> _paramName;
};

/// Sets a boolean parameter.
class UserOperationSetBool
    : public ParamOperation<UserOperationSetBool, AbstractBoolAccessor, ParamBool> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_set_bool";
};

/// Sets an integer parameter.
class UserOperationSetInt
    : public ParamOperation<UserOperationSetInt, AbstractIntAccessor, ParamInt> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_set_int";
};

/// Sets a text parameter.
class UserOperationSetString
    : public ParamOperation<UserOperationSetString, AbstractStringAccessor, ParamString> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_set_string";
};

/// Sets an object parameter.
class UserOperationSetObject
    : public ParamOperation<UserOperationSetObject, AbstractObjectAccessor, ParamObject> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_set_object";
};

/// Adds to an integer parameter, without clamping.
class UserOperationAddInt
    : public ParamOperation<UserOperationAddInt, AbstractIntAccessor, ParamInt> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation_add_int";

  void Apply(UserActionContext& context) const override {
    const ParamInt& param = Target(context.User());
    param.Inc(context.User(), Value().GetValue(context.User()));
  }
};

}  // namespace Game::Data::Actions
