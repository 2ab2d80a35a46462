#pragma once

#include <optional>
#include <string>
#include <utility>

#include "rules/accessors/abstract_accessor.h"

namespace Game::Data::Actions {

/// The same value for every user. It never changes, so subscribers are accepted and never called.
template <class Derived, class Family>
class ValueAccessor : public Generated<Derived, Family> {
 public:
  using ValueType = typename Family::ValueType;
  static void Describe(Fields<Derived>& fields) { fields.Key("value", &ValueAccessor::_value); }

  ValueAccessor() = default;
  explicit ValueAccessor(ValueType value) : _value(std::move(value)) {}

  ValueType GetValue(const BaseUser& /*user*/) const override { return _value; }
  void Subscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}
  void Unsubscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}

 private:
  ValueType _value{};
};

/// A constant boolean.
class ValueBoolAccessor : public ValueAccessor<ValueBoolAccessor, AbstractBoolAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "value_bool_accessor";
  using ValueAccessor::ValueAccessor;
};

/// A constant integer.
class ValueIntAccessor : public ValueAccessor<ValueIntAccessor, AbstractIntAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "value_int_accessor";
  using ValueAccessor::ValueAccessor;
};

/// A constant text.
class ValueStringAccessor : public ValueAccessor<ValueStringAccessor, AbstractStringAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "value_string_accessor";
  using ValueAccessor::ValueAccessor;
};

/// A constant object.
class ValueObjectAccessor : public ValueAccessor<ValueObjectAccessor, AbstractObjectAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "value_object_accessor";
  using ValueAccessor::ValueAccessor;
};

/// No object.
class NullObjectAccessor : public Generated<NullObjectAccessor, AbstractObjectAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "null_object_accessor";

  StaticObject* GetValue(const BaseUser& /*user*/) const override { return nullptr; }
};

}  // namespace Game::Data::Actions
