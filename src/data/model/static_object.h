#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/generated.h"
#include "data/model/locale_string.h"
#include "data/model/param.h"

namespace Game::Data {
namespace Common {

/// The root of the library objects that have per-user parameters and localised texts. Both are
/// known by the id the object was made with, a dot and their name. Only a library makes these
/// objects.
class StaticObject : public Generated<StaticObject, WithId<DataObject>> {
 public:
  static constexpr std::string_view CLASS_ID = "static_object";
  static void Describe(Fields<StaticObject>& fields) { fields.Key("id", &StaticObject::_id); }
  using Generated::Generated;

  /// Gives the parameters and localised texts their ids. The factory of the object's type calls it
  /// as soon as the object is whole.
  void BindHandles();

  /// The parameter of this name, or null if it is not a `T`. Throws `DataError` if there is none.
  template <class T = Param>
  const T* GetParam(std::string_view fieldName) {
    return dynamic_cast<const T*>(&ParamNamed(fieldName));
  }

  LocaleString GetLocaleString(std::string_view propertyName) const;

  /// The property of this name, or else the user's value of the parameter of this name.
  Value GetPropertyOrParamValue(std::string_view name, const BaseUser& user);
  template <class T>
  T GetPropertyOrParamValue(std::string_view name, const BaseUser& user) {
    return FromValue<T>(GetPropertyOrParamValue(name, user));
  }

  /// Follows a dotted chain of properties and parameters that hold objects. Without a `source`, the
  /// chain starts with a library object's id. Only its last step may give null.
  static StaticObject* GetObjectFromChain(std::string_view chain, const BaseUser& user);
  static StaticObject* GetObjectFromChain(std::span<const std::string> chain, const BaseUser& user);
  static StaticObject* GetObjectFromChain(StaticObject* source, std::string_view chain,
                                          const BaseUser& user);
  static StaticObject* GetObjectFromChain(StaticObject* source, std::span<const std::string> chain,
                                          const BaseUser& user);

  /// The pieces between the dots, empty ones included.
  static std::vector<std::string> SplitChain(std::string_view chain);

 private:
  static StaticObject* GetChainElement(StaticObject* source, std::span<const std::string> chain,
                                       const BaseUser& user);

  const Param& ParamNamed(std::string_view fieldName);
  std::string HandleId(std::string_view name) const;
};

}  // namespace Common

using Common::StaticObject;

}  // namespace Game::Data
