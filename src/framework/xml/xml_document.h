#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::Core::Util {

/// Text that is not an XML document, or not one that is safe to read.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Parses UTF-8 text, keeping its comments. Text that is not well-formed XML is refused with the
/// line of its first fault, and so are a document type declaration, since entities are never
/// expanded, and absurdly deep nesting.
pugi::xml_document ParseXml(std::string_view text);

/// An error that names the line of the byte at `offset`.
XmlError ErrorAt(std::string_view text, std::size_t offset, std::string_view problem);

/// The line, counted from 1, that holds the byte at `offset`.
std::size_t LineAt(std::string_view text, std::size_t offset);

/// Saves a document as UTF-8 text that reads back as it stands. A parser turns every carriage
/// return that it meets in text into a line feed, so that is written as a character reference;
/// attributes are escaped by the library already. CDATA cannot hold a reference, so it must not
/// hold a carriage return.
std::string WriteXml(const pugi::xml_document& document, unsigned int flags,
                     const char* indent = "");

}  // namespace Game::Core::Util
