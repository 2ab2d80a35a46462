#pragma once

#include <string_view>
#include <vector>

#include "data/serial/value.h"

namespace Game::Data {

class DataObject;

/// A pointer to some member of a data class, with the member's type erased. Only the codec or
/// locator stored beside it knows that type.
using AnyMember = char DataObject::*;

/// Moves values of one C++ type into and out of a field. There is one for each type of field,
/// shared by every key of that type.
struct FieldCodec {
  enum class Shape { Single, List, Map };

  Shape shape;
  /// The type of the value, or of a collection's items; null for any value.
  const Core::Serial::Type* (*valueType)();
  /// The type of a map's keys.
  const Core::Serial::Type* (*keyType)();
  Core::Serial::Value (*get)(const DataObject& object, AnyMember member);
  /// Replaces a single value, appends to a list, or merges into a map.
  void (*put)(DataObject& object, AnyMember member, const Core::Serial::Value& value);
};

/// What a data class declares, its bases' declarations first: its keys, its per-user parameters and
/// its localisation keys.
class SerialObjectClassInfo {
 public:
  struct Key {
    std::string_view name;
    AnyMember member;
    const FieldCodec* codec;
  };

  /// A member that is known by the object's id, a dot and a name: a parameter or a localised text.
  struct Handle {
    std::string_view name;
    AnyMember member;
    DataObject& (*locate)(DataObject& object, AnyMember member);
    const Core::Serial::Type* type;
    /// The type of a parameter's value.
    const Core::Serial::Type* outType;
  };

  /// Builds a class's table on its base's, which may be null.
  SerialObjectClassInfo(const Core::Serial::Type* base, void (*describe)(SerialObjectClassInfo&));
  ~SerialObjectClassInfo();

  void RegisterKey(const Key& key);
  void RegisterParam(const Handle& param);
  void RegisterLocaleString(const Handle& text);

  const std::vector<Key>& Keys() const { return _keys; }
  const std::vector<Handle>& Params() const { return _params; }
  const std::vector<Handle>& LocaleStrings() const { return _localeStrings; }

  /// A property is a key that holds a single value: lists and maps are not. Null if there is none.
  const Key* FindProperty(std::string_view name) const;
  const Handle* FindParam(std::string_view name) const;

  /// A property's declared type, or a parameter's class; null for an unknown name.
  const Core::Serial::Type* GetPropertyType(std::string_view name) const;
  /// The type of a parameter's value; null for any other name.
  const Core::Serial::Type* GetParamOutType(std::string_view name) const;

 private:
  std::vector<Key> _keys;
  std::vector<Handle> _params;
  std::vector<Handle> _localeStrings;
};

}  // namespace Game::Data
