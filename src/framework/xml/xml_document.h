#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string_view>

namespace Game::Core::Util {

/// Text that is not an XML document, or not one that is safe to read.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Parses UTF-8 text, keeping its comments. Beyond what is not well-formed, it refuses a document
/// type declaration, since entities are never expanded, and absurdly deep nesting.
pugi::xml_document ParseXml(std::string_view text);

}  // namespace Game::Core::Util
