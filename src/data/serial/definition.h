#pragma once

#include <functional>
#include <utility>

#include "data/serial/value.h"

namespace Game::Core::Serial {

class ISerialReadContext;

/// Steers the reading of one value. At most one of its members is set; with none, the value's own
/// class id decides.
struct Definition {
  /// Chooses another definition, from the key and the raw value it is shown.
  using DefineTypeDelegate = std::function<Definition(const ISerialReadContext& context)>;

  Definition() = default;
  Definition(const Type& required) : type(&required) {}
  Definition(const Type* required) : type(required) {}
  Definition(ISerialize& target) : instance(&target) {}
  explicit Definition(DefineTypeDelegate choose) : delegate(std::move(choose)) {}

  static Definition Of(Value result) {
    Definition definition;
    definition.instance = std::move(result);
    return definition;
  }

  bool IsEmpty() const { return type == nullptr && instance.IsNone() && !delegate; }

  /// The value must be of this type. A simple type asks for a converted scalar.
  const Type* type = nullptr;
  /// The result itself; if it is an object, the value is read into it.
  Value instance;
  DefineTypeDelegate delegate;
};

}  // namespace Game::Core::Serial
