/*
 * Turns objects into a tree of values, and that tree into compact JSON text. The general
 * serializer reports what it finds to a context, which gathers members or takes a substitute for
 * the whole node; nested values get a fresh context with the same serializer. The finished node is
 * then moved out of its context, so it can be taken only once.
 */
#include "data/serial/json/json_serializer.h"

#include <optional>

#include "data/serial/json/json_text.h"

namespace Game::Core::Serial::Json {
namespace {

/// Writes one value of a tree: a map of fields, unless something else is put in its place.
class SerialWriteObjectInfo : public ISerialWriteContext {
 public:
  explicit SerialWriteObjectInfo(Basic::AbstractSerializer& serializer) : _serializer(serializer) {}

  // A substitute wins over any members gathered: after `SetLinkId("obj2")` the node is just the
  // string "obj2".
  Value TakeRawData() { return _substitute ? std::move(*_substitute) : Value(std::move(_members)); }

  void WriteSimple(std::string_view key, const Value& value) override { AddMember(key, value); }

  void WriteObject(std::string_view key, const Value& value) override {
    // An empty value is left out here, whereas `WriteSimple` would add it as a null member.
    if (!value.IsNone()) AddMember(key, Serialize(value));
  }

  void WriteList(std::string_view key, const Value::List& items) override {
    AddMember(key, SerializeItems(items));
  }

  /// Without a key, the entries become members of the object itself.
  void WriteMap(std::string_view key, const Value::Map& entries) override {
    if (!key.empty()) {
      AddMember(key, Serialize(entries));
      return;
    }
    for (const auto& [name, value] : entries) {
      // Member names must be text, so a key is serialized like any value and then turned into a
      // string: 7 becomes "7".
      AddMember(Serialize(name).ToString(), Serialize(value));
    }
  }

  void SetClassIdentifier(std::string_view classId) override {
    AddMember("_class", std::string(classId));
  }
  void SetLinkId(const std::string& id) override { _substitute = id; }
  void SetDescription(const Value& description) override { _substitute = description; }

  void SetCollection(const Value& collection) override {
    // A list takes the place of the whole node, while a map's entries join the members, so a class
    // id already set stays beside them.
    if (const auto* items = collection.If<Value::List>()) _substitute = SerializeItems(*items);
    if (const auto* entries = collection.If<Value::Map>()) WriteMap({}, *entries);
  }

 private:
  void AddMember(std::string_view key, Value value) {
    _members.push_back({std::string(key), std::move(value)});
  }

  Value Serialize(const Value& value) {
    SerialWriteObjectInfo context(_serializer);
    _serializer.SerializeObject(value, context);
    return context.TakeRawData();
  }

  Value SerializeItems(const Value::List& items) {
    Value::List written;
    for (const Value& item : items) written.push_back(Serialize(item));
    return written;
  }

  Basic::AbstractSerializer& _serializer;
  Value::Map _members;
  // Optional, so that an empty description still counts as a substitute.
  std::optional<Value> _substitute;
};

}  // namespace

Value ObjectSerializer::SerializeTree(const Value& value) {
  SerialWriteObjectInfo context(*this);
  WriteDocument(value, context);
  return context.TakeRawData();
}

std::string JSONSerializer::Serialize(const Value& value) {
  return FormatJson(SerializeTree(value));
}

}  // namespace Game::Core::Serial::Json
