/*
 * Turns XML text into a pugixml document and back. Reading passes three gates in order: the
 * encoding check, the library's parser, then CheckWellFormed on the same text, which relies on
 * both earlier results. A refusal by the first two goes through ErrorAt, which converts a byte
 * offset into a line number. Writing gathers the library's output in one string.
 */
#include "framework/xml/xml_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/codec/utf8.h"
#include "framework/xml/well_formedness.h"

namespace Game::Core::Util {
namespace {

/// Collects the text of a document, with each carriage return as a reference.
class TextWriter : public pugi::xml_writer {
 public:
  explicit TextWriter(std::string& text) : _text(text) {}

  void write(const void* data, std::size_t size) override {
    for (const char c : std::string_view(static_cast<const char*>(data), size)) {
      if (c == '\r') {
        _text += "&#13;";
      } else {
        _text += c;
      }
    }
  }

 private:
  std::string& _text;
};

}  // namespace

pugi::xml_document ParseXml(std::string_view text) {
  // A valid length short of the full size is also the index of the first bad byte, so text[valid]
  // is in range.
  if (const auto valid = Engine::ValidTextLength(text); valid != text.size()) {
    throw ErrorAt(text, valid, text[valid] == '\0' ? "Null character" : "Invalid UTF-8");
  }
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_doctype,
      pugi::encoding_utf8);
  if (!result) throw ErrorAt(text, static_cast<std::size_t>(result.offset), result.description());
  CheckWellFormed(text);
  return document;
}

XmlError ErrorAt(std::string_view text, std::size_t offset, std::string_view problem) {
  return XmlError(fmt::format("{} in line {}", problem, LineAt(text, offset)));
}

std::size_t LineAt(std::string_view text, std::size_t offset) {
  return static_cast<std::size_t>(std::ranges::count(text.substr(0, offset), '\n')) + 1;
}

std::string WriteXml(const pugi::xml_document& document, unsigned int flags, const char* indent) {
  std::string text;
  TextWriter writer(text);
  document.save(writer, indent, flags, pugi::encoding_utf8);
  return text;
}

}  // namespace Game::Core::Util
