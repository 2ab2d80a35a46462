#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "data/model/field_codec.h"

namespace Game::Data {

namespace Common {
class LocaleString;
class StaticObject;
}  // namespace Common

/// The table in which the class `T` declares what it adds to its base. Names must be literals.
template <class T>
class Fields {
 public:
  explicit Fields(SerialObjectClassInfo& info) : _info(info) {}

  /// A key of the class's documents; keys are read and written in the order they are declared. The
  /// field is a `bool`, a number, a `std::optional<std::string>`, an enumeration or an optional
  /// one, a pointer to a data class or an interface, a `Value`, or a `std::vector` or `OrderedMap`
  /// of those. Its initial value is the key's default.
  template <class Member, class Owner>
  Fields& Key(std::string_view name, Member Owner::* field) {
    static_assert(std::derived_from<T, Owner>);
    _info.RegisterKey({name, Detail::Erase(field), &Detail::Codec<Member>::CODEC});
    return *this;
  }

  /// A per-user parameter. `objectClass` narrows what a `ParamObject` is declared to hold.
  template <class Handle>
  Fields& Param(std::string_view name, Handle T::* field, const Type* objectClass = nullptr) {
    static_assert(std::derived_from<T, Common::StaticObject>, "Only static objects have these.");
    _info.RegisterParam({name, Detail::Erase(field), &Detail::Locate<Handle>, &TypeOf<Handle>(),
                         objectClass ? objectClass : Handle::DefaultOutType()});
    return *this;
  }

  /// A localised text.
  template <std::same_as<Common::LocaleString> Text>
  Fields& Locale(std::string_view name, Text T::* field) {
    static_assert(std::derived_from<T, Common::StaticObject>, "Only static objects have these.");
    _info.RegisterLocaleString({name, Detail::Erase(field), &Detail::Locate<Text>});
    return *this;
  }

 private:
  SerialObjectClassInfo& _info;
};

/// The generated half of the data class `Derived`: from its `CLASS_ID` and its table come reading,
/// writing, properties by name, parameter handles and localisation keys.
///
///     class Levels : public Generated<Levels, StaticObject> {
///      public:
///       static constexpr std::string_view CLASS_ID = "levels";
///       static void Describe(Fields<Levels>& fields) {
///         fields.Key("icon", &Levels::_icon).Param("current", &Levels::_current);
///       }
///       using Generated::Generated;
///
/// A class that adds no field needs no `Describe`.
template <class Derived, class Base = DataObject>
class Generated : public Base {
 public:
  using DataClass = Derived;
  using BaseDataClass = typename Base::DataClass;

  // These two hide the base's, so that a class never inherits its id or declares its keys twice.
  static constexpr std::string_view CLASS_ID{};
  static void Describe(Fields<Derived>& /*fields*/) {}

  using Base::Base;

  static const SerialObjectClassInfo& SerialClassInfo() {
    static const SerialObjectClassInfo info(TypeOf<Derived>().base, &Register);
    return info;
  }

  const Type* GetType() const override { return &TypeOf<Derived>(); }

 private:
  static void Register(SerialObjectClassInfo& info) {
    Fields<Derived> fields(info);
    Derived::Describe(fields);
  }
};

}  // namespace Game::Data
