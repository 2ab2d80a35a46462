/*
 * Reads fields, lists, maps and root objects out of XML for the deserializer. A context stands for
 * one raw value; for a nested one it makes another context and passes that to `DeserializeObject`,
 * so the recursion runs through both classes. The older format inherits the walks over lists, maps
 * and roots and overrides the small hooks that say where a value or key sits. The contexts point
 * into the pugi document and must not outlive it.
 */
#include "data/serial/xml/xml_read_context.h"

#include "data/serial/type_util.h"

namespace Game::Core::Serial::Xml {

using Util::TypeUtil;
using Util::XmlExtensions;

// `<a>5</a>` gives the element and the text "5". `<a>5<b/></a>` has a second child, so its text
// stays null, as it does for `<a/>`. A text node gives a text without an element.
XmlRaw::XmlRaw(pugi::xml_node node) {
  if (XmlExtensions::IsElement(node)) {
    element = node;
    node = node.first_child();
    if (node.next_sibling()) return;
  }
  if (XmlExtensions::IsText(node)) text = node.value();
}

std::optional<Value> SerialReadXmlInfoV2::ReadObject(std::string_view key,
                                                     const Definition& definition) {
  const pugi::xml_attribute attribute = XmlExtensions::Attribute(_rawData.element, key);
  // A missing attribute also has an empty value, so both cases look for a child element first. If
  // there is none, an empty attribute is still read as empty text, and only a missing one reports
  // the key as absent.
  if (*attribute.value() == '\0') {
    if (const pugi::xml_node child = XmlExtensions::Child(_rawData.element, key)) {
      return Deserialize(key, Content(child), definition);
    }
  }
  if (!attribute) return std::nullopt;
  return Deserialize(key, attribute.value(), definition);
}

Value::List SerialReadXmlInfoV2::ReadList(std::string_view key, const Type* itemType) {
  if (!HasRaw()) throw DataError("raw data is null!");
  Value::List items;
  for (const pugi::xml_node list : _rawData.element) {
    // Several elements may bear the key; their items are joined into one list, with positions
    // starting again at 0 in each.
    if (!HoldsList(list, key)) continue;
    _deserializer.Enter(key);
    int position = 0;
    for (const pugi::xml_node wrapper : list) {
      // The position counts skipped children too: if the second of three is empty, the items read
      // have the keys "0" and "2".
      const std::string itemKey = std::to_string(position++);
      const pugi::xml_node item = Content(wrapper);
      // The comment test matters to the older format, where `Content` returns the wrapper itself;
      // here `Content` has already passed over comments.
      if (item && item.type() != pugi::node_comment) {
        items.push_back(DeserializeElement(itemKey, item, itemType));
      }
    }
    _deserializer.Leave();
  }
  return items;
}

Value::Map SerialReadXmlInfoV2::ReadMap(std::string_view key, const Type* keyType,
                                        const Type* valueType) {
  Value::Map entries;
  _deserializer.Enter(key);
  // A missing map element is a null node without children, which gives an empty map. Entries with
  // the same key are all kept, in document order.
  for (const pugi::xml_node entry : MapElement(key)) {
    if (!XmlExtensions::IsElement(entry)) continue;
    const char* name = EntryKey(entry);
    entries.push_back({DeserializeElement(name, name, keyType),
                       DeserializeElement(name, Content(entry), valueType)});
  }
  _deserializer.Leave();
  return entries;
}

void SerialReadXmlInfoV2::ReadDocumentRoot(Basic::DefaultDocument& document) {
  const Definition byClassId;
  std::vector<Basic::AbstractDeserializer::RootObject> roots;
  for (const pugi::xml_node child : _rawData.element) {
    if (XmlExtensions::IsElement(child)) {
      roots.push_back(_deserializer.DefineRoot(RootContext(child, byClassId), document));
    }
  }
  // Reading starts only after each root has gone through `DefineRoot`.
  _deserializer.ReadRootObjects(roots);
}

Value SerialReadXmlInfoV2::GetRaw() const {
  // An element with mixed content has no `text`, so its texts are joined: `<a>1<b>2</b></a>` gives
  // "12". An empty element gives an empty string, not nothing.
  if (_rawData.text) return _rawData.text;
  return _rawData.element ? Value(XmlExtensions::InnerText(_rawData.element)) : Value();
}

std::optional<std::string_view> SerialReadXmlInfoV2::GetClassIdentifier() const {
  if (!HasRaw()) return std::nullopt;
  // A bare text that is no link is blank, and goes by a class id that nothing has.
  return _rawData.element ? _rawData.element.name() : "raw";
}

std::string_view SerialReadXmlInfoV2::GetLinkId() const {
  return _rawData.text ? WithoutLinkMark(TypeUtil::Trim(_rawData.text)) : std::string_view();
}

void SerialReadXmlInfoV2::ReadRaw(ISerialize& object) {
  AbstractReadContext::ReadRaw(object);
  if (object.ProxyText()) _deserializer.ObjectReaded(object);
}

std::optional<std::string> SerialReadXmlInfoV2::ReadText(std::string_view key) {
  // Unlike in `ReadObject`, an empty attribute wins over a child element of the same name.
  if (const auto attribute = XmlExtensions::Attribute(_rawData.element, key)) {
    return attribute.value();
  }
  if (const auto child = XmlExtensions::Child(_rawData.element, key)) {
    return XmlExtensions::InnerText(child);
  }
  return std::nullopt;
}

Value SerialReadXmlInfoV2::Deserialize(std::string_view key, XmlRaw raw,
                                       const Definition& definition) {
  SerialReadXmlInfoV2 context(_deserializer, key, raw, definition);
  return _deserializer.DeserializeObject(context);
}

std::unique_ptr<ISerialReadContext> SerialReadXmlInfoV2::RootContext(pugi::xml_node element,
                                                                     const Definition& definition) {
  auto context =
      std::make_unique<SerialReadXmlInfoV2>(_deserializer, std::string_view(), element, definition);
  std::optional<std::string> id = XmlExtensions::RootObjectId(element);
  if (!id) throw DataError(XmlExtensions::InvalidRootObject(element));
  // The id is a local string, so it is moved in; a view of it would dangle after the return.
  context->SetKey(std::move(*id));
  return context;
}

pugi::xml_node SerialReadXmlInfoV2::Content(pugi::xml_node wrapper) const {
  return XmlExtensions::GetFirstProperChild(wrapper);
}

bool SerialReadXmlInfoV2::HoldsList(pugi::xml_node child, std::string_view key) const {
  return XmlExtensions::IsNamed(child.name(), key);
}

pugi::xml_node SerialReadXmlInfoV2::MapElement(std::string_view key) const {
  return XmlExtensions::Child(_rawData.element, key);
}

const char* SerialReadXmlInfoV2::EntryKey(pugi::xml_node entry) const {
  return entry.attribute("key").value();
}

std::string_view SerialReadXmlInfoV2::WithoutLinkMark(std::string_view text) {
  return TypeUtil::IsLink(text) ? TypeUtil::LinkToId(text) : text;
}

Value SerialReadXmlInfoV2::DeserializeElement(std::string_view key, XmlRaw raw, const Type* type) {
  // Without a declared type, `<element>5</element>` becomes the string "5" in both formats. An
  // element inside the wrapper goes through `DeserializeObject` even when it holds only text.
  return !type && IsPlainText(raw) ? Value(raw.text) : Deserialize(key, raw, type);
}

std::optional<Value> SerialReadXmlInfo::ReadObject(std::string_view key,
                                                   const Definition& definition) {
  std::optional<Value> value = SerialReadXmlInfoV2::ReadObject(key, definition);
  // A value of the wrong type becomes nothing instead of an error, and the key still counts as
  // present.
  if (value && definition.type && !value->IsInstanceOf(*definition.type)) return Value();
  return value;
}

std::optional<std::string_view> SerialReadXmlInfo::GetClassIdentifier() const {
  const pugi::xml_attribute classId = _rawData.element.attribute("class");
  return classId ? std::optional<std::string_view>(classId.value()) : std::nullopt;
}

std::string_view SerialReadXmlInfo::GetLinkId() const {
  if (const auto link = _rawData.element.attribute("link")) return WithoutLinkMark(link.value());
  return _rawData.text ? WithoutLinkMark(_rawData.text) : std::string_view();
}

// NOLINTNEXTLINE(bugprone-parent-virtual-call): this format leaves proxies unresolved.
void SerialReadXmlInfo::ReadRaw(ISerialize& object) { AbstractReadContext::ReadRaw(object); }

Value SerialReadXmlInfo::Deserialize(std::string_view key, XmlRaw raw,
                                     const Definition& definition) {
  SerialReadXmlInfo context(_deserializer, key, raw, definition);
  return _deserializer.DeserializeObject(context);
}

std::unique_ptr<ISerialReadContext> SerialReadXmlInfo::RootContext(pugi::xml_node element,
                                                                   const Definition& definition) {
  return std::make_unique<SerialReadXmlInfo>(_deserializer, element.name(), element, definition);
}

bool SerialReadXmlInfo::HoldsList(pugi::xml_node child, std::string_view key) const {
  // With an empty key each child counts as a list: untyped, `<a><x>1</x><y>2</y></a>` gives "1"
  // and "2".
  return key.empty() || SerialReadXmlInfoV2::HoldsList(child, key);
}

pugi::xml_node SerialReadXmlInfo::MapElement(std::string_view key) const {
  return key.empty() ? _rawData.element : SerialReadXmlInfoV2::MapElement(key);
}

const char* SerialReadXmlInfo::EntryKey(pugi::xml_node entry) const {
  const char* key = SerialReadXmlInfoV2::EntryKey(entry);
  // The tag is the key, as in `<gold>5</gold>`, unless it is "element" with a key attribute that
  // is not empty.
  return entry.name() == std::string_view("element") && *key != '\0' ? key : entry.name();
}

}  // namespace Game::Core::Serial::Xml
