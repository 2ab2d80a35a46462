#pragma once

#include <optional>
#include <string>
#include <utility>

#include "rules/accessors/chain_binding.h"
#include "rules/accessors/param_lookup.h"
#include "rules/conditions/walks.h"

namespace Game::Data::Actions {

/// One step of a chain: it reads something by name from the object that its parent yields.
template <class Family>
class ChainAccessor : public Family {
 public:
  ChainAccessor() = default;
  ChainAccessor(AbstractObjectAccessor& parent, std::string name)
      : _object(&parent), _name(std::move(name)) {}

  AbstractObjectAccessor& Object() const { return Required(_object, "object"); }

  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    _chain.Unsubscribe(user, callback);
  }

 protected:
  StaticObject& Source(const BaseUser& user) const {
    StaticObject* source = Walks::Evaluation(user).GetValue(Object());
    if (!source) throw DataError("The object before \"" + _name.value_or("") + "\" is missing");
    return *source;
  }

  AbstractObjectAccessor* _object = nullptr;
  std::optional<std::string> _name;
  ChainBinding _chain;
};

/// Reads what the document gave an object under some key. That is the same for every user, so it
/// changes only when the object does.
template <class Derived, class Family>
class PropertyAccessor : public Generated<Derived, ChainAccessor<Family>> {
 public:
  using ValueType = typename Family::ValueType;
  static void Describe(Fields<Derived>& fields) {
    fields.Key("object", &PropertyAccessor::_object).Key("property", &PropertyAccessor::_name);
  }
  using Generated<Derived, ChainAccessor<Family>>::Generated;

  ValueType GetValue(const BaseUser& user) const override {
    return FromValue<ValueType>(this->Source(user).GetPropertyValue(this->_name.value_or("")));
  }
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    this->_chain.Subscribe(user, callback, this->Object());
  }
};

/// Reads a per-user parameter of an object. The key that names the parameter is the class id of its
/// `Handle`, such as "param_int".
template <class Derived, class Family, class Handle>
class ParamAccessor : public Generated<Derived, ChainAccessor<Family>> {
 public:
  static void Describe(Fields<Derived>& fields) {
    fields.Key("object", &ParamAccessor::_object).Key(Handle::CLASS_ID, &ParamAccessor::_name);
  }
  using Generated<Derived, ChainAccessor<Family>>::Generated;

  typename Family::ValueType GetValue(const BaseUser& user) const override {
    return RequiredParam<Handle>(this->Source(user), this->_name).GetValue(user);
  }
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    this->_chain.Subscribe(user, callback, this->Object(),
                           [this](StaticObject& object) -> const Param& {
                             return RequiredParam<Handle>(object, this->_name);
                           });
  }
};

/// A property that holds a boolean.
class ObjectBoolAccessor : public PropertyAccessor<ObjectBoolAccessor, AbstractBoolAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "object_bool_accessor";
  using PropertyAccessor::PropertyAccessor;
};

/// A property that holds an integer.
class ObjectIntAccessor : public PropertyAccessor<ObjectIntAccessor, AbstractIntAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "object_int_accessor";
  using PropertyAccessor::PropertyAccessor;
};

/// A property that holds a text.
class ObjectStringAccessor : public PropertyAccessor<ObjectStringAccessor, AbstractStringAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "object_string_accessor";
  using PropertyAccessor::PropertyAccessor;
};

/// A property that holds an object.
class ObjectObjectAccessor : public PropertyAccessor<ObjectObjectAccessor, AbstractObjectAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "object_object_accessor";
  using PropertyAccessor::PropertyAccessor;
};

/// A parameter that holds a boolean.
class ObjectParamBoolAccessor
    : public ParamAccessor<ObjectParamBoolAccessor, AbstractBoolAccessor, ParamBool> {
 public:
  static constexpr std::string_view CLASS_ID = "object_param_bool_accessor";
  using ParamAccessor::ParamAccessor;
};

/// A parameter that holds an integer.
class ObjectParamIntAccessor
    : public ParamAccessor<ObjectParamIntAccessor, AbstractIntAccessor, ParamInt> {
 public:
  static constexpr std::string_view CLASS_ID = "object_param_int_accessor";
  using ParamAccessor::ParamAccessor;
};

/// A parameter that holds a text.
class ObjectParamStringAccessor
    : public ParamAccessor<ObjectParamStringAccessor, AbstractStringAccessor, ParamString> {
 public:
  static constexpr std::string_view CLASS_ID = "object_param_string_accessor";
  using ParamAccessor::ParamAccessor;
};

/// A parameter that holds an object.
class ObjectParamObjectAccessor
    : public ParamAccessor<ObjectParamObjectAccessor, AbstractObjectAccessor, ParamObject> {
 public:
  static constexpr std::string_view CLASS_ID = "object_param_object_accessor";
  using ParamAccessor::ParamAccessor;
};

}  // namespace Game::Data::Actions
