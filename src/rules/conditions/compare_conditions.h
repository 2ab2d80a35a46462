/*
 * Compares two accessor values, compares the running platform, or draws by chance. For the
 * accessor kinds, one template reads both operands and compares them, and a second layer adds
 * subscriptions for integers and booleans. The text, object, platform and random kinds keep the
 * `Subscribe` and `Unsubscribe` of the base, which throw, so they can be evaluated but not
 * watched.
 */
#pragma once

#include <array>
#include <optional>

#include "rules/accessors/abstract_accessor.h"
#include "rules/conditions/comparator.h"
#include "rules/conditions/condition.h"
#include "rules/conditions/walks.h"

namespace Game::Data::Condition {

/// Compares the values of two accessors, by a `Compare` or a `CompareInt`.
template <class Derived, class Accessor, class Comparison>
class AccessorComparison : public Generated<Derived, Condition> {
 public:
  static void Describe(Fields<Derived>& fields) {
    fields.Key("value1", &AccessorComparison::_value1)
        .Key("value2", &AccessorComparison::_value2)
        .Key("compare", &AccessorComparison::_compare);
  }

  // Throws if the data left the accessor out, so neither evaluation nor subscription ever works on
  // a null operand.
  Accessor& Value1() const { return Required(_value1, "value1"); }
  Accessor& Value2() const { return Required(_value2, "value2"); }
  Comparison Compare() const { return _compare; }

  bool Validate(const BaseUser& user) const override {
    // Both operands are read in the same walk, so an accessor that both sides link to is evaluated
    // once, unless it may draw at random.
    const Walks::Evaluation evaluation(user);
    const auto left = evaluation.GetValue(Value1());
    const auto right = evaluation.GetValue(Value2());
    // The kind of comparison is fixed by the template argument. The branch has to be chosen at
    // compile time, because neither enumeration converts to the other and the discarded call would
    // not compile.
    if constexpr (std::same_as<Comparison, CompareInt>) {
      return Comparator::CompareInt(_compare, left, right);
    } else {
      return Comparator::Compare(_compare, left, right);
    }
  }

 private:
  Accessor* _value1 = nullptr;
  Accessor* _value2 = nullptr;
  // Both enumerations have an `EQ`, which lets this one default serve either. A new comparison
  // type needs one too.
  Comparison _compare = Comparison::EQ;
};

/// A comparison that reports the changes of both its accessors.
template <class Derived, class Accessor, class Comparison>
class WatchedComparison : public AccessorComparison<Derived, Accessor, Comparison> {
 public:
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    // The base class depends on the template parameters, so its members are found only through
    // `this->`.
    Walks::Subscribe(user, callback, this->Value1(), this->Value2());
  }
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    Walks::Unsubscribe(user, callback, this->Value1(), this->Value2());
  }
};

/// Compares two integers.
class ConditionCompareInt
    : public WatchedComparison<ConditionCompareInt, Actions::AbstractIntAccessor, CompareInt> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_compare_int";
};

/// Compares two booleans.
class ConditionCompareBool
    : public WatchedComparison<ConditionCompareBool, Actions::AbstractBoolAccessor, Compare> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_compare_bool";
};

/// Compares two texts exactly. Two absent ones are equal.
class ConditionCompareString
    : public AccessorComparison<ConditionCompareString, Actions::AbstractStringAccessor, Compare> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_compare_string";
};

/// Compares two objects by identity.
class ConditionCompareObject
    : public AccessorComparison<ConditionCompareObject, Actions::AbstractObjectAccessor, Compare> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_compare_object";
};

/// The platforms that the game data can tell apart.
enum class RuntimePlatform { ANDROID, IOS };
// The ids stand in the order of the enumerators, so a new platform takes the same position in
// both.
constexpr auto EnumIds(RuntimePlatform) { return std::array{"android", "ios"}; }

/// Compares a platform with the one the game is running on.
class ConditionComparePlatform : public Generated<ConditionComparePlatform, Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_compare_platform";
  static void Describe(Fields<ConditionComparePlatform>& fields) {
    fields.Key("runtime_platform", &ConditionComparePlatform::_runtimePlatform)
        .Key("compare", &ConditionComparePlatform::_compare);
  }

  bool Validate(const BaseUser& user) const override;

 private:
  // Optional, because a plain enumeration would start out as a valid platform and hide a missing
  // key. `Validate` throws if this or `_compare` is empty.
  std::optional<RuntimePlatform> _runtimePlatform;
  std::optional<Compare> _compare;
};

/// Holds by chance, `weight` times in `weight_sum`. Every evaluation draws anew.
class ConditionRandom : public Generated<ConditionRandom, Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_random";
  static void Describe(Fields<ConditionRandom>& fields) {
    fields.Key("weight", &ConditionRandom::_weight).Key("weight_sum", &ConditionRandom::_weightSum);
  }

  int Weight() const { return _weight; }
  int WeightSum() const { return _weightSum; }

  bool Validate(const BaseUser& user) const override;

 private:
  // The sum used by default, which makes a lone `weight` a percentage: 30 holds for the draws 0 to
  // 29 out of 100.
  static constexpr int PER_CENT = 100;

  // No draw is below zero, so a condition left at this default never holds.
  int _weight = 0;
  int _weightSum = PER_CENT;
};

}  // namespace Game::Data::Condition
