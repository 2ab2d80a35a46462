#pragma once

#include <optional>
#include <string>

#include "data/model/static_object.h"

namespace Game::Data::Actions {

/// The parameter that the data names on an object. Throws unless there is one, and it is a
/// `Handle`.
template <class Handle>
const Handle& RequiredParam(StaticObject& object, const std::optional<std::string>& name) {
  const std::string fieldName = name.value_or("");
  const auto* param = object.GetParam<Handle>(fieldName);
  if (!param) {
    throw TypeError(object.Id() + "." + fieldName + " is not a " + TypeOf<Handle>().Name());
  }
  return *param;
}

}  // namespace Game::Data::Actions
