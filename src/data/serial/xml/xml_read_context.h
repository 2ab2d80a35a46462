#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/serial/deserializer.h"
#include "data/serial/xml/xml_util.h"

namespace Game::Core::Serial::Xml {

/// One raw value: an element, a bare text (an attribute's or a text node's), or nothing.
struct XmlRaw {
  XmlRaw(pugi::xml_node node);
  XmlRaw(const char* bareText) : text(bareText) {}

  pugi::xml_node element;
  /// The bare text, or the element's if it holds nothing else; otherwise null.
  const char* text = nullptr;
};

/// Reads one value of the XML element format. An object is an element named by its class id, with
/// its fields as attributes or child elements; a text where an object is wanted is a link.
class SerialReadXmlInfoV2 : public Basic::AbstractReadContext {
 public:
  SerialReadXmlInfoV2(Basic::AbstractDeserializer& deserializer, std::string_view key, XmlRaw raw,
                      const Definition& definition)
      : AbstractReadContext(deserializer, key, definition), _rawData(raw) {}

  std::optional<Value> ReadObject(std::string_view key, const Definition& definition) override;
  Value::List ReadList(std::string_view key, const Type* itemType) override;
  Value::Map ReadMap(std::string_view key, const Type* keyType, const Type* valueType) override;
  void ReadDocumentRoot(Basic::DefaultDocument& document) override;

  bool HasRaw() const override { return _rawData.element || _rawData.text; }
  Value GetRaw() const override;
  std::optional<std::string_view> GetClassIdentifier() const override;
  std::string_view GetLinkId() const override;
  void ReadRaw(ISerialize& object) override;

 protected:
  std::optional<std::string> ReadText(std::string_view key) override;

  // Where the older format differs.
  virtual Value Deserialize(std::string_view key, XmlRaw raw, const Definition& definition);
  virtual std::unique_ptr<ISerialReadContext> RootContext(pugi::xml_node element,
                                                          const Definition& definition);
  /// The value that the element of a field, an item or an entry stands for.
  virtual pugi::xml_node Content(pugi::xml_node wrapper) const;
  /// Whether an item or entry that has no declared type is only a text, and not a link.
  virtual bool IsPlainText(XmlRaw raw) const { return raw.text && !raw.element; }
  /// Whether `child` is the element of the list under `key`.
  virtual bool HoldsList(pugi::xml_node child, std::string_view key) const;
  virtual pugi::xml_node MapElement(std::string_view key) const;
  virtual const char* EntryKey(pugi::xml_node entry) const;

  static std::string_view WithoutLinkMark(std::string_view text);

  XmlRaw _rawData;

 private:
  Value DeserializeElement(std::string_view key, XmlRaw raw, const Type* type);
};

/// Reads one value of the older format, in which the element of a field, an item or an entry is the
/// value itself, with its class id in a "class" attribute.
class SerialReadXmlInfo : public SerialReadXmlInfoV2 {
 public:
  using SerialReadXmlInfoV2::SerialReadXmlInfoV2;

  std::optional<Value> ReadObject(std::string_view key, const Definition& definition) override;
  std::optional<std::string_view> GetClassIdentifier() const override;
  std::string_view GetLinkId() const override;
  void ReadRaw(ISerialize& object) override;

 protected:
  Value Deserialize(std::string_view key, XmlRaw raw, const Definition& definition) override;
  std::unique_ptr<ISerialReadContext> RootContext(pugi::xml_node element,
                                                  const Definition& definition) override;
  pugi::xml_node Content(pugi::xml_node wrapper) const override { return wrapper; }
  bool IsPlainText(XmlRaw raw) const override { return raw.text != nullptr; }
  bool HoldsList(pugi::xml_node child, std::string_view key) const override;
  pugi::xml_node MapElement(std::string_view key) const override;
  const char* EntryKey(pugi::xml_node entry) const override;
};

}  // namespace Game::Core::Serial::Xml
