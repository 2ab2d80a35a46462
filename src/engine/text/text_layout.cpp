/*
 * Turns link markup into plain characters plus link spans, and breaks characters into lines that
 * fit a width. Spans and lines both count positions in decoded characters, so a link can be
 * matched to the lines it falls on. Widths come from `Font::Width` in ems, so no pixel size is
 * involved.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/codec/utf8.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

constexpr std::string_view LINK_START = "<link=";
constexpr std::string_view LINK_END = "</link>";

std::string_view Unquoted(std::string_view text) {
  const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return isQuoted ? text.substr(1, text.size() - 2) : text;
}

void AppendShown(std::u32string& characters, std::string_view text) {
  for (const char32_t character : DecodeUtf8(text)) {
    if (character >= U' ' || character == U'\n') characters += character;
  }
}

/// The longest run of whole words from `first` up to `end` that fits, and at least one word.
TextLine TakeLine(const std::u32string& text, std::size_t first, std::size_t end, float width,
                  const Font& font) {
  const auto upTo = [&](std::size_t stop) {
    TextLine line{first, text.substr(first, stop - first)};
    line.width = font.Width(line.characters);
    return line;
  };
  const auto endOfWord = [&](std::size_t from) { return std::min(text.find(U' ', from), end); };

  if (TextLine all = upTo(end); all.width <= width) return all;
  TextLine line = upTo(endOfWord(first));
  // With room for "aaa bb", the text "aaa bb cc" is tried up to 3, 6 and 9; the last is too wide,
  // so the line ends at 6. Each try is at least one character longer, so the loop ends.
  while (first + line.characters.size() < end) {
    TextLine longer = upTo(endOfWord(first + line.characters.size() + 1));
    if (longer.width > width) break;
    line = std::move(longer);
  }
  return line;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  RichText text;
  while (true) {
    const std::size_t start = markup.find(LINK_START);
    const std::size_t tagEnd = markup.find('>', start);
    const std::size_t end = markup.find(LINK_END, tagEnd);
    // A search from npos finds nothing, so this one check also covers a missing start or an
    // unclosed tag. What is left is then plain text.
    if (end == std::string_view::npos) break;

    AppendShown(text.characters, markup.substr(0, start));
    const std::size_t idStart = start + LINK_START.size();
    TextLink link{.id = std::string(Unquoted(markup.substr(idStart, tagEnd - idStart))),
                  .text = std::string(markup.substr(tagEnd + 1, end - tagEnd - 1)),
                  .firstCharacter = text.characters.size()};
    AppendShown(text.characters, link.text);
    // Not the size of `link.text`, which counts bytes and includes control characters that are not
    // shown.
    link.length = text.characters.size() - link.firstCharacter;
    text.links.push_back(std::move(link));
    markup.remove_prefix(end + LINK_END.size());
  }
  AppendShown(text.characters, markup);
  return text;
}

std::vector<TextLine> BreakIntoLines(const std::u32string& text, float width, const Font& font) {
  std::vector<TextLine> lines;
  for (std::size_t first = 0; first < text.size();) {
    const std::size_t end = std::min(text.find(U'\n', first), text.size());
    lines.push_back(TakeLine(text, first, end, width, font));
    // Skips the space or line feed that ended the line. Two line feeds in a row thus give an empty
    // line, while one at the very end of "a\n" adds none.
    first += lines.back().characters.size() + 1;
  }
  return lines;
}

}  // namespace Engine
