#pragma once

#include <string>

#include "data/serial/serializer.h"
#include "data/serial/xml/xml_format.h"

namespace Game::Core::Serial::Xml {

/// Writes the XML element format, in the forms that `XMLDeserializer` reads back.
class XMLSerializer : public Basic::AbstractSerializer, public ISerializer {
 public:
  explicit XMLSerializer(XmlFormat format = XmlFormat::Current) : _format(format) {}

  /// UTF-8 text without a declaration. The root element is named by the value's class id, or "root"
  /// if it has none. Throws `TypeError` unless the value is an object or an enumeration value.
  std::string Serialize(const Value& value) override;

 private:
  XmlFormat _format;
};

}  // namespace Game::Core::Serial::Xml
