#pragma once

#include <string>

#include "data/model/static_object.h"
#include "engine/core/handler.h"

namespace Game::Data::Condition {

class Condition;

/// Something that is filled in from the leaves of a condition.
class IUserConditionForm {
 public:
  virtual ~IUserConditionForm() = default;

  virtual void MapCondition(Condition& condition) = 0;
};

/// A predicate over one user. A condition keeps no per-user state. What a kind does not override of
/// `Validate`, `Subscribe` and `Unsubscribe` throws `NotImplementedError`.
class Condition : public Generated<Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition";

  virtual bool Validate(const BaseUser& user) const;

  /// The callback runs, perhaps more than once, whenever something the condition reads may have
  /// changed for the user. It takes a new `Validate` to learn the result.
  virtual void Subscribe(BaseUser& user, const Engine::Handler<>& callback);
  virtual void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback);

  virtual void FillForm(IUserConditionForm& form) { form.MapCondition(*this); }

  /// This condition if it is a `T`; for a list of conditions, its first direct child that is one.
  template <class T>
  T* FindCondition() {
    return dynamic_cast<T*>(Find(TypeOf<T>()));
  }

  std::string Description() const;

  /// Its own context, or else that of the nearest composite around it that has one.
  StaticObject* Context() const;
  void SetContext(StaticObject* context) { _context = context; }

  /// Refuses a condition that contains itself through links.
  void ReadPost() override;

 protected:
  Condition() = default;

  virtual Condition* Find(const Type& type);
  void Adopt(Condition& child) { child._parent = this; }

 private:
  Condition* _parent = nullptr;
  StaticObject* _context = nullptr;
};

/// Always holds.
class ConditionTrue : public Generated<ConditionTrue, Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_true";

  bool Validate(const BaseUser& /*user*/) const override { return true; }
  void Subscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}
  void Unsubscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}
};

/// Never holds.
class ConditionFalse : public Generated<ConditionFalse, Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_false";

  bool Validate(const BaseUser& /*user*/) const override { return false; }
  void Subscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}
  void Unsubscribe(BaseUser& /*user*/, const Engine::Handler<>& /*callback*/) override {}
};

}  // namespace Game::Data::Condition
