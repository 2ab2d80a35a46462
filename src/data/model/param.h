#pragma once

#include <optional>
#include <string>

#include "data/model/generated.h"
#include "engine/core/handler.h"

namespace Game::Data {

namespace User {
class BaseUser;
}
using User::BaseUser;

namespace Common {

/// The handle of one per-user value. It holds no value itself: that lives in each user's store,
/// under the id of the object that owns the handle, a dot and the parameter's name.
class Param : public Generated<Param> {
 public:
  static constexpr std::string_view CLASS_ID = "param";
  static const Type* DefaultOutType() { return nullptr; }

  const std::string& Id() const;
  /// The type of the value.
  const Type* OutType() const { return _outType; }

  /// The callback runs whenever an update of the user's store includes this parameter.
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) const;
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) const;

 private:
  friend class StaticObject;

  std::string _id;
  const Type* _outType = nullptr;
};

/// A per-user flag, false until it is set.
class ParamBool : public Generated<ParamBool, Param> {
 public:
  static constexpr std::string_view CLASS_ID = "param_bool";
  static const Type* DefaultOutType() { return &TypeOf<bool>(); }

  bool GetValue(const BaseUser& user) const;
  void SetValue(BaseUser& user, bool value) const;
};

/// A per-user integer, 0 until it is set. Counting wraps around.
class ParamInt : public Generated<ParamInt, Param> {
 public:
  static constexpr std::string_view CLASS_ID = "param_int";
  static const Type* DefaultOutType() { return &TypeOf<int>(); }

  int GetValue(const BaseUser& user) const;
  void SetValue(BaseUser& user, int value) const;
  void Inc(BaseUser& user, int value) const;
  void Dec(BaseUser& user, int value) const;
};

/// A per-user text, absent until it is set.
class ParamString : public Generated<ParamString, Param> {
 public:
  static constexpr std::string_view CLASS_ID = "param_string";
  static const Type* DefaultOutType() { return &TypeOf<std::string>(); }

  std::optional<std::string> GetValue(const BaseUser& user) const;
  void SetValue(BaseUser& user, const std::optional<std::string>& value) const;
};

/// A per-user fraction that can only be read.
class ParamFloat : public Generated<ParamFloat, Param> {
 public:
  static constexpr std::string_view CLASS_ID = "param_float";

  float GetValue(const BaseUser& user) const;
};

/// A per-user choice of a library object, stored as the object's id.
class ParamObject : public Generated<ParamObject, Param> {
 public:
  static constexpr std::string_view CLASS_ID = "param_object";
  static const Type* DefaultOutType();

  /// Null when nothing is stored, or when the library of `T` has no object with the stored id.
  template <class T = StaticObject>
  T* GetValue(const BaseUser& user) const {
    return Cast<T>(Find(user, TypeOf<T>()));
  }
  void SetValue(BaseUser& user, const StaticObject* value) const;

 private:
  ISerialize* Find(const BaseUser& user, const Type& type) const;
};

}  // namespace Common

using Common::Param;
using Common::ParamBool;
using Common::ParamFloat;
using Common::ParamInt;
using Common::ParamObject;
using Common::ParamString;

}  // namespace Game::Data
