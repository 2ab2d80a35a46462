#include "framework/xml/xml_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/utf8.h"

namespace Game::Core::Util {
namespace {

constexpr int MAX_ELEMENT_DEPTH = 1024;

class DepthCheck : public pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& /*node*/) override { return depth() < MAX_ELEMENT_DEPTH; }
};

[[noreturn]] void Fail(std::string_view text, std::size_t offset, std::string_view problem) {
  const auto line = std::ranges::count(text.substr(0, offset), '\n') + 1;
  throw XmlError(fmt::format("{} in line {}", problem, line));
}

/// The parser turns any number into bytes, even one that is no character.
void CheckCharacterReferences(std::string_view text) {
  constexpr std::string_view MARK = "&#";
  for (auto at = text.find(MARK); at != std::string_view::npos; at = text.find(MARK, at + 1)) {
    std::string_view digits = text.substr(at + MARK.size());
    const bool isHex = digits.starts_with('x');
    if (isHex) digits.remove_prefix(1);
    std::uint32_t code = 0;
    const auto end = std::from_chars(digits.begin(), digits.end(), code, isHex ? 16 : 10).ptr;
    const bool isReference = end != digits.begin() && end != digits.end() && *end == ';';
    if (isReference && (code == 0 || !Engine::IsCodePoint(code))) {
      Fail(text, at, "Invalid character reference");
    }
  }
}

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

void CheckTopLevel(const pugi::xml_document& document) {
  for (const pugi::xml_node node : document) {
    if (node.type() == pugi::node_doctype) throw XmlError("A document type is not allowed");
    if (node.type() != pugi::node_comment && node != document.document_element()) {
      throw XmlError("There is more than the root element");
    }
  }
}

}  // namespace

pugi::xml_document ParseXml(std::string_view text) {
  if (const auto valid = Engine::ValidTextLength(text); valid != text.size()) {
    Fail(text, valid, text[valid] == '\0' ? "Null character" : "Invalid UTF-8");
  }
  CheckCharacterReferences(text);

  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_doctype,
      pugi::encoding_utf8);
  if (!result) Fail(text, static_cast<std::size_t>(result.offset), result.description());

  CheckTopLevel(document);
  if (DepthCheck check; !document.traverse(check)) {
    throw XmlError("the document is nested too deeply");
  }
  return document;
}

std::string WriteXml(const pugi::xml_document& document, unsigned int flags, const char* indent) {
  std::string text;
  TextWriter writer(text);
  document.save(writer, indent, flags, pugi::encoding_utf8);
  return text;
}

}  // namespace Game::Core::Util
