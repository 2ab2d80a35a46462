/*
 * Builds a class's table by copying its base's entries and then letting the class add its own.
 * Lookups by name go through the entries in order and take the first match. A base's declaration
 * therefore wins over a derived one of the same name.
 */
#include "data/model/class_info.h"

#include <algorithm>

namespace Game::Data {

using Core::Serial::Type;

SerialObjectClassInfo::SerialObjectClassInfo(const Type* base,
                                             void (*describe)(SerialObjectClassInfo&)) {
  if (base) {
    const SerialObjectClassInfo& inherited = base->classInfo();
    _keys = inherited._keys;
    _params = inherited._params;
    _localeStrings = inherited._localeStrings;
  }
  describe(*this);
}

SerialObjectClassInfo::~SerialObjectClassInfo() = default;

void SerialObjectClassInfo::RegisterKey(const Key& key) { _keys.push_back(key); }

void SerialObjectClassInfo::RegisterParam(const Handle& param) { _params.push_back(param); }

void SerialObjectClassInfo::RegisterLocaleString(const Handle& text) {
  _localeStrings.push_back(text);
}

const SerialObjectClassInfo::Key* SerialObjectClassInfo::FindProperty(std::string_view name) const {
  const auto key = std::ranges::find(_keys, name, &Key::name);
  // The first key of that name decides: if it holds a list or a map, the answer is null.
  return key != _keys.end() && key->codec->shape == FieldCodec::Shape::Single ? &*key : nullptr;
}

const SerialObjectClassInfo::Handle* SerialObjectClassInfo::FindParam(std::string_view name) const {
  const auto param = std::ranges::find(_params, name, &Handle::name);
  return param != _params.end() ? &*param : nullptr;
}

const Type* SerialObjectClassInfo::GetPropertyType(std::string_view name) const {
  // A parameter hides a property of the same name.
  if (const Handle* param = FindParam(name)) return param->type;
  const Key* property = FindProperty(name);
  // Null also comes back for a property declared to hold any value.
  return property ? property->codec->valueType() : nullptr;
}

const Type* SerialObjectClassInfo::GetParamOutType(std::string_view name) const {
  const Handle* param = FindParam(name);
  return param ? param->outType : nullptr;
}

}  // namespace Game::Data
