/*
 * Defines accessors that derive a value from others: a list folded into one sum or text, a number
 * turned into text, and a choice between a value and a default. The two list accessors share a
 * template that handles the key, the subscriptions and the loop, and add only their own
 * `GetValue`. Inputs are raw pointers bound through `Describe`, and each use passes them through
 * `Required` first.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/accessors/abstract_accessor.h"
#include "rules/conditions/condition.h"
#include "rules/conditions/walks.h"

namespace Game::Data::Actions {

/// Combines a list of accessors of its own family, and reports the changes of each.
template <class Derived, class Family>
class ListAccessor : public Generated<Derived, Family> {
 public:
  static void Describe(Fields<Derived>& fields) { fields.Key("values", &ListAccessor::_values); }

  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    const Walks::Subscription walk(user, callback, Walks::Subscription::Direction::SUBSCRIBE);
    // `ForEach` is const, yet it hands out mutable entries, because the list holds pointers to
    // non-const accessors. Subscribing relies on that.
    ForEach([&](Family& value) { walk.PassOn(value); });
  }
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    const Walks::Subscription walk(user, callback, Walks::Subscription::Direction::UNSUBSCRIBE);
    ForEach([&](Family& value) { walk.PassOn(value); });
  }

 protected:
  // Visits the entries in list order, which is also the order in which texts are joined. An empty
  // list visits nothing, so a sum is then 0 and a joined text is empty but present.
  void ForEach(const auto& visit) const {
    for (Family* value : _values) visit(Required(value, "An entry of values"));
  }

 private:
  // Not deleted here. An accessor listed twice is visited twice: one that yields 5 adds 10 to a
  // sum.
  std::vector<Family*> _values;
};

/// A sum, which wraps around.
class AccumulatorIntAccessor : public ListAccessor<AccumulatorIntAccessor, AbstractIntAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "accumulator_int_accessor";

  int GetValue(const BaseUser& user) const override;
};

/// Texts joined together. An absent one adds nothing, and the result is never absent.
class ConcatStringAccessor : public ListAccessor<ConcatStringAccessor, AbstractStringAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "concat_string_accessor";

  std::optional<std::string> GetValue(const BaseUser& user) const override;
};

/// An integer in decimal digits.
class IntToStringAccessor : public Generated<IntToStringAccessor, AbstractStringAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "int_to_string_accessor";
  static void Describe(Fields<IntToStringAccessor>& fields) {
    fields.Key("int_value", &IntToStringAccessor::_intValue);
  }

  std::optional<std::string> GetValue(const BaseUser& user) const override;

 private:
  // Null until the data gives it.
  AbstractIntAccessor* _intValue = nullptr;
};

/// A value while a condition holds, and otherwise a default; the value is then not evaluated.
class ConditionalIntAccessor : public Generated<ConditionalIntAccessor, AbstractIntAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "conditional_int_accessor";
  static void Describe(Fields<ConditionalIntAccessor>& fields) {
    fields.Key("condition", &ConditionalIntAccessor::_condition)
        .Key("value", &ConditionalIntAccessor::_value)
        .Key("default", &ConditionalIntAccessor::_default);
  }

  // Const, but returns a mutable reference, so that `GetValue` and the subscribing methods can
  // share it.
  Data::Condition::Condition& Condition() const { return Required(_condition, "condition"); }
  AbstractIntAccessor& Value() const { return Required(_value, "value"); }

  int GetValue(const BaseUser& user) const override;
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override;
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override;

 private:
  Data::Condition::Condition* _condition = nullptr;
  AbstractIntAccessor* _value = nullptr;
  // Stays 0 unless the data gives another value.
  int _default = 0;
};

}  // namespace Game::Data::Actions
