/*
 * Turns XML text, or a node that is already parsed, into a value. Both ways in meet in
 * `ReadElement`, which makes the read context that fits `_format`, lets the base class build the
 * value from it and then runs the post-read pass. All of that happens inside the `ReadDocument`
 * callback.
 */
#include "data/serial/xml/xml_deserializer.h"

#include "data/serial/document.h"
#include "data/serial/xml/xml_read_context.h"
#include "framework/xml/xml_document.h"

namespace Game::Core::Serial::Xml {

Value XMLDeserializer::Deserialize(std::string_view text, const Definition& definition) {
  return ReadDocument(definition, [&] {
    // The contexts keep pugi handles and bare text pointers, so the parsed document has to live
    // until `ReadElement` returns.
    const pugi::xml_document document = Util::ParseXml(text);
    // The text still knows the line of each object at the top of a document.
    const bool readsRootObjects =
        _format == XmlFormat::Current &&
        dynamic_cast<Basic::DefaultDocument*>(definition.instance.Object()) != nullptr;
    if (readsRootObjects) {
      Util::XmlExtensions::RequireRootObjectIds(document.document_element(), text);
    }
    return ReadElement(document.document_element(), definition);
  });
}

TransientValue XMLDeserializer::DeserializeTransient(std::string_view text,
                                                     const Definition& definition,
                                                     const Pick& transient) {
  return ReadTransient([&] { return Deserialize(text, definition); }, transient);
}

Value XMLDeserializer::Deserialize(const pugi::xml_node& node, const Definition& definition) {
  // A document node may hold comments before its root, so the first element among its children is
  // taken.
  const pugi::xml_node element =
      node.type() == pugi::node_document ? node.find_child(Util::XmlExtensions::IsElement) : node;
  return ReadDocument(definition, [&] { return ReadElement(element, definition); });
}

Value XMLDeserializer::ReadElement(const pugi::xml_node& element, const Definition& definition) {
  Value value;
  if (_format == XmlFormat::Current) {
    SerialReadXmlInfoV2 context(*this, {}, element, definition);
    value = DeserializeObject(context);
  } else {
    SerialReadXmlInfo context(*this, {}, element, definition);
    value = DeserializeObject(context);
  }
  ReadPost();
  return value;
}

}  // namespace Game::Core::Serial::Xml
