#pragma once

#include <optional>
#include <string>

#include "data/model/static_object.h"
#include "engine/core/handler.h"

namespace Game::Data::Actions {

/// A value expression of the game data, evaluated afresh for a user each time it is asked. There
/// are four families, by the type of the value.
class AbstractAccessor : public Generated<AbstractAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "abstract_accessor";

  /// The callback runs whenever the value may have changed for the user. A kind that cannot tell
  /// throws `NotImplementedError`.
  virtual void Subscribe(BaseUser& user, const Engine::Handler<>& callback);
  virtual void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback);
};

/// An accessor whose value is a `T`.
template <class T>
class TypedAccessor : public AbstractAccessor {
 public:
  using ValueType = T;

  virtual T GetValue(const BaseUser& /*user*/) const { throw Core::Serial::NotImplementedError(); }
};

/// The family of accessors that yield a boolean.
class AbstractBoolAccessor : public Generated<AbstractBoolAccessor, TypedAccessor<bool>> {
 public:
  static constexpr std::string_view CLASS_ID = "abstract_bool_accessor";
};

/// The family of accessors that yield an integer.
class AbstractIntAccessor : public Generated<AbstractIntAccessor, TypedAccessor<int>> {
 public:
  static constexpr std::string_view CLASS_ID = "abstract_int_accessor";
};

/// The family of accessors that yield a text, or none.
class AbstractStringAccessor
    : public Generated<AbstractStringAccessor, TypedAccessor<std::optional<std::string>>> {
 public:
  static constexpr std::string_view CLASS_ID = "abstract_string_accessor";
};

/// The family of accessors that yield a library object, or null.
class AbstractObjectAccessor
    : public Generated<AbstractObjectAccessor, TypedAccessor<StaticObject*>> {
 public:
  static constexpr std::string_view CLASS_ID = "abstract_object_accessor";

  using Generated::GetValue;

  /// Null passes, and an object of another class is a `TypeError`.
  template <class T>
  T* GetValue(const BaseUser& user) const {
    return Cast<T>(GetValue(user));
  }
};

}  // namespace Game::Data::Actions
