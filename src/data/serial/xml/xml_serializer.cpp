/*
 * Builds a pugi tree from a value and prints it as text. The base serializer calls back into a
 * write context, which makes an element for each nested value and then serializes that value
 * through a new context on it. `_rawData` is the element being filled. In the current format the
 * class name can move it one level down, so the class has to be set before any field is written.
 * The older format overrides the steps where its layout differs.
 */
#include "data/serial/xml/xml_serializer.h"

#include <string>

#include "data/serial/type_util.h"
#include "data/serial/xml/xml_util.h"
#include "framework/xml/xml_document.h"

namespace Game::Core::Serial::Xml {
namespace {

constexpr const char* ITEM_NAME = "element";

/// Writes one value into the element that was made for it.
class SerialWriteXMLInfoV2 : public ISerialWriteContext {
 public:
  /// The element of a root value takes the name of its class; any other holds an element that does.
  enum class Position { Root, Nested };

  SerialWriteXMLInfoV2(Basic::AbstractSerializer& serializer, pugi::xml_node element,
                       Position position = Position::Nested)
      : _serializer(serializer), _rawData(element), _position(position) {}

  void WriteSimple(std::string_view key, const Value& value) override {
    SerializeInto(Append(key), value);
  }

  void WriteObject(std::string_view key, const Value& value) override {
    // Nothing leaves no trace of its key here, whereas `WriteSimple` makes the element whatever
    // the value is, and an empty list or map leaves an empty element.
    if (!value.IsNone()) SerializeInto(Append(key), value);
  }

  void WriteList(std::string_view key, const Value::List& items) override {
    WriteItems(Append(key), items);
  }

  void WriteMap(std::string_view key, const Value::Map& entries) override {
    WriteEntries(Append(key), entries);
  }

  void WriteRootObject(const std::string& id, ISerialize& object) override {
    pugi::xml_node element = Append(id);
    SerialWriteXMLInfoV2 context(_serializer, element, Position::Root);
    // The element is named by the id only until `SetClassIdentifier` renames it. Renaming keeps
    // the node, so `element` still refers to it below, where the id test needs the fields already
    // written.
    _serializer.SerializeObject(&object, context);
    // Only a library object has the id among its fields.
    if (element.child("id").text().get() != id) element.append_attribute("id") = id.c_str();
  }

  void SetClassIdentifier(std::string_view classId) override {
    if (_position == Position::Root) {
      _rawData.set_name(std::string(classId).c_str());
    } else {
      // A field `f` of class `Foo` becomes `<f><Foo>`, and later fields must land in the inner
      // element, so the context moves there.
      _rawData = Append(classId);
    }
  }

  void SetLinkId(const std::string& id) override { SetDescription(id); }

  void SetDescription(const Value& description) override {
    const std::string text = description.ToString();
    if (text.empty()) return;
    // A parser drops text that is all white space, unless it is marked as data. Data cannot keep a
    // carriage return, which is written as a reference and so makes the text not blank.
    const bool isBlank = Util::TypeUtil::Trim(text).empty() && text.find('\r') == std::string::npos;
    _rawData.append_child(isBlank ? pugi::node_cdata : pugi::node_pcdata).set_value(text.c_str());
  }

  void SetCollection(const Value& collection) override {
    // The items go straight into this element, as the collection has no key of its own to make one
    // for.
    if (const auto* items = collection.If<Value::List>()) WriteItems(_rawData, *items);
    if (const auto* entries = collection.If<Value::Map>()) WriteEntries(_rawData, *entries);
  }

 protected:
  virtual void SerializeInto(pugi::xml_node element, const Value& value) {
    SerialWriteXMLInfoV2 context(_serializer, element);
    _serializer.SerializeObject(value, context);
  }

  virtual void WriteEntry(pugi::xml_node map, const std::string& key, const Value& value) {
    pugi::xml_node entry = map.append_child(ITEM_NAME);
    entry.append_attribute("key") = key.c_str();
    // The text "null" stands in for nothing, so the key keeps its entry.
    SerializeInto(entry, value.IsNone() ? Value("null") : value);
  }

  Basic::AbstractSerializer& _serializer;
  pugi::xml_node _rawData;

 private:
  pugi::xml_node Append(std::string_view name) {
    return _rawData.append_child(std::string(name).c_str());
  }

  void WriteItems(pugi::xml_node list, const Value::List& items) {
    for (const Value& item : items) {
      // Items that are nothing are dropped, so a, nothing, b is written as two elements and the
      // positions close up.
      if (!item.IsNone()) SerializeInto(list.append_child(ITEM_NAME), item);
    }
  }

  void WriteEntries(pugi::xml_node map, const Value::Map& entries) {
    for (const auto& [key, value] : entries) WriteEntry(map, KeyText(key), value);
  }

  std::string KeyText(const Value& key) {
    if (key.IsSimple()) return key.ToString();
    pugi::xml_document scratch;
    // A key that is not simple is written into a scratch tree, and only its text is kept: one
    // written as a link with the id "a" gives "a". The tag "map_key" never reaches the output.
    SerializeInto(scratch.append_child("map_key"), key);
    return Util::XmlExtensions::InnerText(scratch.root());
  }

  Position _position;
};

/// Writes one value of the older format.
class SerialWriteXMLInfo : public SerialWriteXMLInfoV2 {
 public:
  using SerialWriteXMLInfoV2::SerialWriteXMLInfoV2;

  void WriteRootObject(const std::string& id, ISerialize& object) override {
    // The id serves as the tag, which `RootContext` of the older reader takes as the key.
    WriteObject(id, &object);
  }

  void SetClassIdentifier(std::string_view classId) override {
    _rawData.append_attribute("class") = std::string(classId).c_str();
  }

 protected:
  void SerializeInto(pugi::xml_node element, const Value& value) override {
    // The nested context must be of this class too, or everything below the first level would come
    // out in the current format.
    SerialWriteXMLInfo context(_serializer, element);
    _serializer.SerializeObject(value, context);
  }

  void WriteEntry(pugi::xml_node map, const std::string& key, const Value& value) override {
    if (value.IsSimple()) {
      // The key becomes the tag, as in `<gold>5</gold>`; `EntryKey` of the older reader accepts
      // this form and the "element" form.
      SerializeInto(map.append_child(key.c_str()), value);
    } else {
      SerialWriteXMLInfoV2::WriteEntry(map, key, value);
    }
  }
};

}  // namespace

std::string XMLSerializer::Serialize(const Value& value) {
  if (value.GetKind() != Kind::Object && value.GetKind() != Kind::Enum) value.FailAs("an object");

  pugi::xml_document document;
  const pugi::xml_node root = document.append_child("root");
  if (_format == XmlFormat::Current) {
    SerialWriteXMLInfoV2 context(*this, root, SerialWriteXMLInfoV2::Position::Root);
    WriteDocument(value, context);
  } else {
    // The position is left at its default, because only the overridden `SetClassIdentifier` looks
    // at it; the root keeps the name "root".
    SerialWriteXMLInfo context(*this, root);
    WriteDocument(value, context);
  }
  return Util::WriteXml(document, pugi::format_indent | pugi::format_no_declaration, "  ");
}

}  // namespace Game::Core::Serial::Xml
