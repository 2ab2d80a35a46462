#pragma once

#include <vector>

#include "rules/accessors/abstract_accessor.h"
#include "rules/conditions/condition.h"
#include "rules/conditions/cycle_check.h"

namespace Game::Data {
namespace Actions {

/// A random integer from a half-open range. With a seed, the same seed always gives the same one.
class RandomValueIntAccessor : public Generated<RandomValueIntAccessor, AbstractIntAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "random_value_int_accessor";
  static void Describe(Fields<RandomValueIntAccessor>& fields) {
    fields.Key("seed", &RandomValueIntAccessor::_seed)
        .Key("from_inclusive", &RandomValueIntAccessor::_fromInclusive)
        .Key("to_exclusive", &RandomValueIntAccessor::_toExclusive);
  }

  /// Null if it draws from the shared generator.
  const AbstractIntAccessor* Seed() const { return _seed; }
  int GetValue(const BaseUser& user) const override;

 private:
  AbstractIntAccessor* _seed = nullptr;
  int _fromInclusive = 0;
  int _toExclusive = 0;
};

/// One candidate of a `RandomObjectAccessor`.
class RandomObject : public Generated<RandomObject> {
 public:
  static constexpr std::string_view CLASS_ID = "random_object";
  static void Describe(Fields<RandomObject>& fields) {
    fields.Key("weight", &RandomObject::_weight).Key("object", &RandomObject::_object);
  }

  int Weight() const { return _weight; }
  AbstractObjectAccessor& Object() const { return Required(_object, "object"); }

  void ReadPost() override { RefuseCycle(*this); }

 private:
  int _weight = 0;
  AbstractObjectAccessor* _object = nullptr;
};

/// An object drawn by weight; null if no candidate has any. With a seed, the same seed always gives
/// the same one.
class RandomObjectAccessor : public Generated<RandomObjectAccessor, AbstractObjectAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "random_object_accessor";
  static void Describe(Fields<RandomObjectAccessor>& fields) {
    fields.Key("seed", &RandomObjectAccessor::_seed)
        .Key("objects", &RandomObjectAccessor::_objects);
  }

  /// Null if it draws from the shared generator.
  const AbstractIntAccessor* Seed() const { return _seed; }
  StaticObject* GetValue(const BaseUser& user) const override;

 private:
  AbstractIntAccessor* _seed = nullptr;
  std::vector<RandomObject*> _objects;
};

}  // namespace Actions

namespace Ab {

/// One variant of an `AbObjectAccessor`.
class AbObject : public Generated<AbObject> {
 public:
  static constexpr std::string_view CLASS_ID = "ab_object";
  static void Describe(Fields<AbObject>& fields) {
    fields.Key("condition", &AbObject::_condition).Key("object", &AbObject::_object);
  }

  Data::Condition::Condition& Condition() const { return Required(_condition, "condition"); }
  Actions::AbstractObjectAccessor& Object() const { return Required(_object, "object"); }

  void ReadPost() override { RefuseCycle(*this); }

 private:
  Data::Condition::Condition* _condition = nullptr;
  Actions::AbstractObjectAccessor* _object = nullptr;
};

/// The first variant whose condition holds for the user. The last is the fallback: its condition is
/// never evaluated. Nothing is stored, so the choice follows the user's state.
class AbObjectAccessor : public Generated<AbObjectAccessor, Actions::AbstractObjectAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "ab_object_accessor";
  static void Describe(Fields<AbObjectAccessor>& fields) {
    fields.Key("objects", &AbObjectAccessor::_objects);
  }

  StaticObject* GetValue(const BaseUser& user) const override;

 private:
  std::vector<AbObject*> _objects;
};

}  // namespace Ab
}  // namespace Game::Data
