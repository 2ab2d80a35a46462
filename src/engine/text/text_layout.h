#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

/// A span of a text that was marked `<link="id">like this</link>`.
struct TextLink {
  std::string id;
  std::string text;
  /// Counted in the characters that are shown.
  std::size_t firstCharacter = 0;
  std::size_t length = 0;
};

/// A text with its link tags taken out. Anything else that looks like a tag is shown as it is.
struct RichText {
  static RichText Parse(std::string_view markup);

  std::u32string characters;
  std::vector<TextLink> links;
};

/// A run of a text's characters that shares a baseline.
struct TextLine {
  std::size_t firstCharacter = 0;
  std::u32string characters;
  float width = 0;  ///< In ems.
};

/// Breaks a text at its line feeds, and at spaces where a line would be wider than `width` ems. A
/// word that is wider by itself is not broken.
std::vector<TextLine> BreakIntoLines(const std::u32string& text, float width, const Font& font);

}  // namespace Engine
