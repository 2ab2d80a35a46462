#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/serial/value.h"

namespace Game::Core::Serial {

/// Takes the fields of one object, by key, in the order they are to stand.
class ISerialWriteOutput {
 public:
  virtual ~ISerialWriteOutput() = default;

  void WriteBoolean(std::string_view key, bool value) { WriteSimple(key, value); }
  void WriteInt(std::string_view key, int value) { WriteSimple(key, value); }
  void WriteFloat(std::string_view key, float value) { WriteSimple(key, value); }
  void WriteDouble(std::string_view key, double value) { WriteSimple(key, value); }
  void WriteString(std::string_view key, const std::optional<std::string>& text) {
    WriteSimple(key, text);
  }

  /// Writes the key even when the value is nothing.
  virtual void WriteSimple(std::string_view key, const Value& value) = 0;
  /// Writes an object, as a link where it has one, or an enumeration value; nothing writes no key.
  virtual void WriteObject(std::string_view key, const Value& value) = 0;
  virtual void WriteList(std::string_view key, const Value::List& items) = 0;
  virtual void WriteMap(std::string_view key, const Value::Map& entries) = 0;

  /// Writes `object` as a root object of the document being written.
  virtual void WriteRootObject(const std::string& id, ISerialize& object) {
    WriteObject(id, &object);
  }
};

/// The place where a format writes one value.
class ISerialWriteContext : public ISerialWriteOutput {
 public:
  /// The value is an object of this class; its fields follow.
  virtual void SetClassIdentifier(std::string_view classId) = 0;
  /// The value is a link to this id.
  virtual void SetLinkId(const std::string& id) = 0;
  /// The value is this scalar: a simple value, an enumeration value's id, or nothing.
  virtual void SetDescription(const Value& description) = 0;
  /// The value is this list or map.
  virtual void SetCollection(const Value& collection) = 0;
};

}  // namespace Game::Core::Serial
