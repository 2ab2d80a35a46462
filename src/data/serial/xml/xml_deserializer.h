#pragma once

#include <string_view>

#include "data/serial/deserializer.h"
#include "data/serial/xml/xml_format.h"

namespace pugi {
class xml_node;
}

namespace Game::Core::Serial::Xml {

/// Reads the XML element format, then runs the post-read pass.
class XMLDeserializer : public Basic::AbstractDeserializer, public IDeserializer {
 public:
  explicit XMLDeserializer(XmlFormat format = XmlFormat::Current) : _format(format) {}

  Value Deserialize(std::string_view text, const Definition& definition) override;
  TransientValue DeserializeTransient(std::string_view text, const Definition& definition,
                                      const Pick& transient) override;
  /// Reads an element, or a document's root element.
  Value Deserialize(const pugi::xml_node& node, const Definition& definition);

 private:
  Value ReadElement(const pugi::xml_node& element, const Definition& definition);

  XmlFormat _format;
};

}  // namespace Game::Core::Serial::Xml
