/*
 * Feeds a tree of values to the general deserializer. A context wraps one node of the tree; the
 * deserializer asks it for members, and for nested values it makes a child context and hands that
 * back to `DeserializeObject`, so the two call each other down the tree. Contexts refer to their
 * nodes without copying them, so the tree must outlive the read. JSON text is parsed into such a
 * tree first and then takes the same path.
 */
#include "data/serial/json/json_deserializer.h"

#include <fmt/core.h>

#include "data/serial/json/json_text.h"

namespace Game::Core::Serial::Json {
namespace {

/// Reads one value of a tree.
class SerialReadObjectInfo : public Basic::AbstractReadContext {
 public:
  // A scalar's text is kept as a possible link id; for a map or a list the link id stays empty.
  SerialReadObjectInfo(Basic::AbstractDeserializer& deserializer, std::string_view key,
                       const Value& raw, const Definition& definition)
      : AbstractReadContext(deserializer, key, definition),
        _rawData(raw),
        _linkId(raw.IsSimple() ? raw.ToString() : "") {}

  // Tells a missing member from a null one: for {"a": null}, "a" gives an empty value and "b"
  // gives nullopt. An empty key means the node itself, which then need not be a map.
  std::optional<Value> ReadObject(std::string_view key, const Definition& definition) override {
    const Value* member = key.empty() ? &_rawData : Find(key);
    if (!member) return std::nullopt;
    return member->IsNone() ? Value() : Deserialize(key, *member, definition);
  }

  Value::List ReadList(std::string_view key, const Type* itemType) override {
    // Entered before the lookup, so that a missing or mistyped member fails while its key is the
    // current one.
    _deserializer.Enter(key);
    Value::List items;
    for (const Value& item : Member<Value::List>(key, "a list")) {
      // The size before the push is the item's index, so the items are keyed "0", "1" and so on.
      items.push_back(DeserializeElement(std::to_string(items.size()), item, itemType));
    }
    _deserializer.Leave();
    return items;
  }

  Value::Map ReadMap(std::string_view key, const Type* keyType, const Type* valueType) override {
    _deserializer.Enter(key);
    Value::Map entries;
    for (const auto& [name, value] : Member<Value::Map>(key, "a map")) {
      const std::string entryKey = name.ToString();
      // Name and value are both read under the name's text. Entries keep their order, and repeated
      // names are not merged.
      entries.push_back({DeserializeElement(entryKey, name, keyType),
                         DeserializeElement(entryKey, value, valueType)});
    }
    _deserializer.Leave();
    return entries;
  }

  void ReadDocumentRoot(Basic::DefaultDocument& document) override {
    const Definition byClassId;
    std::vector<Basic::AbstractDeserializer::RootObject> roots;
    for (const auto& [id, value] : Members()) {
      auto context = std::make_unique<SerialReadObjectInfo>(_deserializer, std::string_view(),
                                                            value, byClassId);
      context->SetKey(id.ToString());
      // Every root is defined before `ReadRootObjects` starts on the first, so the deserializer
      // has already met the roots that stand later in the document.
      roots.push_back(_deserializer.DefineRoot(std::move(context), document));
    }
    _deserializer.ReadRootObjects(roots);
  }

  bool HasRaw() const override { return !_rawData.IsNone(); }
  Value GetRaw() const override { return _rawData; }
  std::string_view GetLinkId() const override { return _linkId; }

  // "class" wins over "_class" if both are there. A list has no members to search, so it ends in a
  // `TypeError` rather than in nullopt.
  std::optional<std::string_view> GetClassIdentifier() const override {
    if (!HasRaw() || _rawData.IsSimple()) return std::nullopt;
    const Value* classId = Find("class");
    if (!classId) classId = Find("_class");
    if (!classId) return std::nullopt;
    // Kept in a field because the returned view needs text that outlives this call.
    _classId = classId->ToString();
    return _classId;
  }

 protected:
  // Unlike `ReadObject`, this treats a null member as a missing one. A number or boolean is
  // accepted and given as text.
  std::optional<std::string> ReadText(std::string_view key) override {
    const Value* member = Find(key);
    if (!member || member->IsNone()) return std::nullopt;
    if (!member->IsSimple()) {
      Blame(key);
      FailAsJson(*member, "a scalar");
    }
    return member->ToString();
  }

 private:
  const Value::Map& Members() const {
    const auto* members = _rawData.If<Value::Map>();
    if (!members) FailAsJson(_rawData, "an object");
    return *members;
  }

  /// Of two members with one name, the later counts.
  const Value* Find(std::string_view key) const {
    const Value* found = nullptr;
    for (const auto& [name, value] : Members()) {
      // The search runs to the end so that a later duplicate replaces an earlier one: {"a": 1,
      // "a": 2} gives 2. A name that is not a string never matches.
      if (const auto* text = name.If<std::string>(); text && *text == key) found = &value;
    }
    return found;
  }

  template <class Collection>
  const Collection& Member(std::string_view key, std::string_view expected) const {
    const Value* member = Find(key);
    if (!member) throw DataError(fmt::format("The key \"{}\" is not present", key));
    const auto* collection = member->If<Collection>();
    if (!collection) FailAsJson(*member, expected);
    return *collection;
  }

  Value Deserialize(std::string_view key, const Value& raw, const Definition& definition) {
    SerialReadObjectInfo context(_deserializer, key, raw, definition);
    return _deserializer.DeserializeObject(context);
  }

  // Without a type the element is passed on as it stands in the tree, so maps inside it stay maps
  // and links stay plain scalars.
  Value DeserializeElement(std::string_view key, const Value& raw, const Type* type) {
    return type ? Deserialize(key, raw, type) : raw;
  }

  const Value& _rawData;
  std::string _linkId;
  mutable std::string _classId;
};

}  // namespace

Value ObjectDeserializer::DeserializeTree(const Value& tree, const Definition& definition) {
  return ReadDocument(definition, [&] { return ReadTree(tree, definition); });
}

// Kept apart from `DeserializeTree` so that the JSON reader, already inside `ReadDocument`, can
// read its tree without starting a second document.
Value ObjectDeserializer::ReadTree(const Value& tree, const Definition& definition) {
  SerialReadObjectInfo context(*this, {}, tree, definition);
  return DeserializeObject(context);
}

Value JSONDeserializer::Deserialize(std::string_view text, const Definition& definition) {
  return ReadDocument(definition, [&] {
    // Parsed inside the callback, so that errors in the text arise within `ReadDocument` like
    // those of the read itself. The tree lives until `ReadTree` returns, as the contexts need.
    const Value tree = ParseJson(text);
    // Without this check a top-level scalar would go on as a link.
    if (tree.GetKind() != Kind::Map) FailAsJson(tree, "an object");
    return ReadTree(tree, definition);
  });
}

TransientValue JSONDeserializer::DeserializeTransient(std::string_view text,
                                                      const Definition& definition,
                                                      const Pick& transient) {
  return ReadTransient([&] { return Deserialize(text, definition); }, transient);
}

}  // namespace Game::Core::Serial::Json
