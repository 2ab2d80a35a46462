/*
 * Declares condition kinds whose data can be read although their values decide nothing here.
 * `Describe` binds keys to fields, and the accessors hand the fields back unchanged. No class here
 * defines `Validate`, so the answer comes from the base: the kinds built on `ConditionTrue` hold,
 * while the rest bring no answer of their own.
 */
#pragma once

#include <array>
#include <optional>

#include "rules/conditions/counter_conditions.h"

// Kinds that game data may carry, but whose keys the game does not act on.

namespace Game::Data::Condition {

/// Always holds, whatever its value.
class ConditionNewUser : public Generated<ConditionNewUser, ConditionTrue> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_new_user";
  static void Describe(Fields<ConditionNewUser>& fields) {
    fields.Key("value", &ConditionNewUser::_value);
  }

  bool Value() const { return _value; }

 private:
  bool _value = true;
};

/// Always holds, whatever its count.
class ConditionSessionDays
    : public Generated<ConditionSessionDays, CountComparison<ConditionTrue>> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_session_days";
  static void Describe(Fields<ConditionSessionDays>& fields) {
    // Both fields are inherited from `CountComparison`, so they have to stay accessible to derived
    // classes there.
    fields.Key("count", &ConditionSessionDays::_count)
        .Key("compare", &ConditionSessionDays::_compare);
  }
};

/// Always holds, whatever its value.
class ConditionPaymentsCount : public Generated<ConditionPaymentsCount, ConditionTrue> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_payments_count";
  static void Describe(Fields<ConditionPaymentsCount>& fields) {
    fields.Key("value", &ConditionPaymentsCount::_value)
        .Key("compare", &ConditionPaymentsCount::_compare);
  }

  int Value() const { return _value; }
  CompareInt Compare() const { return _compare; }

 private:
  // The defaults read as "at least 1", but changing either field leaves the result as it is, since
  // the base ignores them.
  int _value = 1;
  CompareInt _compare = CompareInt::GE;
};

/// Cannot be evaluated.
class ConditionItemMod : public Generated<ConditionItemMod, CountComparison<>> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_item_mod";
  static void Describe(Fields<ConditionItemMod>& fields) {
    // `item` and `base` are fields of this class; `count` and `compare` bind to the ones inherited
    // from `CountComparison`.
    fields.Key("item", &ConditionItemMod::_item)
        .Key("base", &ConditionItemMod::_base)
        .Key("count", &ConditionItemMod::_count)
        .Key("compare", &ConditionItemMod::_compare);
  }

  // Null while no item is set. It does not go through `Required`, so the caller has to check.
  Data::Item::Item* Item() const { return _item; }
  int Base() const { return _base; }

 private:
  Data::Item::Item* _item = nullptr;
  int _base = 0;
};

/// Cannot be evaluated.
class ConditionRegisterTime : public Generated<ConditionRegisterTime, Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_register_time";
  static void Describe(Fields<ConditionRegisterTime>& fields) {
    fields.Key("value", &ConditionRegisterTime::_value)
        .Key("compare", &ConditionRegisterTime::_compare);
  }

  int Value() const { return _value; }
  CompareInt Compare() const { return _compare; }

 private:
  int _value = 0;
  CompareInt _compare = CompareInt::GE;
};

/// A figure about the user's payments.
enum class PaymentsParam {
  // The position of each enumerator matters: `TOTAL` is 0 and pairs with the first string of
  // `EnumIds`, `LAST_PAYMENT_TIME_PASSED` is 8 and pairs with the ninth.
  TOTAL,
  MIN,
  MAX,
  AVG,
  COUNT,
  COUNT_DAY,
  COUNT_SESSION,
  LAST_PAYMENT,
  LAST_PAYMENT_TIME_PASSED,
};
// The unnamed argument only selects the overload. The strings carry no enumerator, so an entry
// added, moved or removed in the enum needs the same change at the same position here.
constexpr auto EnumIds(PaymentsParam) {
  return std::array{"total",         "min",          "max",
                    "avg",           "count",        "count_day",
                    "count_session", "last_payment", "last_payment_time_passed"};
}

/// Cannot be evaluated.
class ConditionUserPayments : public Generated<ConditionUserPayments, Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_user_payments";
  static void Describe(Fields<ConditionUserPayments>& fields) {
    fields.Key("payments_param", &ConditionUserPayments::_paymentsParam)
        .Key("value", &ConditionUserPayments::_value)
        .Key("compare", &ConditionUserPayments::_compare);
  }

  // The enum is written with its namespace because, inside the class, the plain name means this
  // method.
  std::optional<Data::Condition::PaymentsParam> PaymentsParam() const { return _paymentsParam; }
  int Value() const { return _value; }
  std::optional<CompareInt> Compare() const { return _compare; }

 private:
  // Optional, so that "not set" stays distinct from `TOTAL`, whose value is 0.
  std::optional<Data::Condition::PaymentsParam> _paymentsParam;
  int _value = 0;
  // Has no `GE` default, unlike the other kinds here with their own `_compare`: empty means that
  // no comparison was given.
  std::optional<CompareInt> _compare;
};

}  // namespace Game::Data::Condition
