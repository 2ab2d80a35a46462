/*
 * Moves data between an object and its documents, key by key, in the order of the class's table.
 * The codec in the table knows the member's real type, so the code here handles only erased
 * values. Access by name uses the same codecs but reaches only keys that hold a single value.
 */
#include "data/model/data_object.h"

#include <fmt/core.h>

#include "data/serial/serial_input.h"
#include "data/serial/serial_output.h"
#include "data/serial/type_util.h"

namespace Game::Data {
namespace {

using Shape = FieldCodec::Shape;

std::optional<Value> ReadKey(ISerialReadInput& input, const SerialObjectClassInfo::Key& key) {
  const FieldCodec& codec = *key.codec;
  if (codec.shape == Shape::List) return input.ReadList(key.name, codec.valueType());
  if (codec.shape == Shape::Map) return input.ReadMap(key.name, codec.keyType(), codec.valueType());
  return input.ReadValue(key.name, codec.valueType());
}

}  // namespace

void DataObject::Read(ISerialReadInput& input) {
  for (const auto& key : ClassInfo().Keys()) {
    const std::optional<Value> value = ReadKey(input, key);
    try {
      if (value) key.codec->put(*this, key.member, *value);
    } catch (const TypeError&) {
      // The conversion does not know which key it serves, so the name is added here before the
      // same error goes on.
      input.Blame(key.name);
      throw;
    }
  }
}

void DataObject::Write(ISerialWriteOutput& output) {
  for (const auto& key : ClassInfo().Keys()) {
    const Value value = key.codec->get(*this, key.member);
    if (const auto* items = value.If<Value::List>()) {
      output.WriteList(key.name, *items);
    } else if (const auto* entries = value.If<Value::Map>()) {
      output.WriteMap(key.name, *entries);
    } else if (value.IsSimple() || Core::Util::TypeUtil::IsSimpleType(key.codec->valueType())) {
      // Either test is enough: a simple value goes here whatever its key declares, and so does
      // what a key of a simple type holds.
      output.WriteSimple(key.name, value);
    } else {
      output.WriteObject(key.name, value);
    }
  }
}

bool DataObject::HasProperty(std::string_view name) const {
  return ClassInfo().FindProperty(name) != nullptr;
}

Value DataObject::GetPropertyValue(std::string_view name) const {
  const auto& property = Property(name);
  return property.codec->get(*this, property.member);
}

void DataObject::SetPropertyValue(std::string_view name, const Value& value) {
  const auto& property = Property(name);
  // This replaces the old value, since Property refuses the lists and maps that would be added to.
  property.codec->put(*this, property.member, value);
}

const SerialObjectClassInfo::Key& DataObject::Property(std::string_view name) const {
  const auto* property = ClassInfo().FindProperty(name);
  if (!property) throw DataError(fmt::format("{} has no property \"{}\"", ClassId(), name));
  return *property;
}

}  // namespace Game::Data
