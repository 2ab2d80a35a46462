#include "framework/xml/well_formedness.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/codec/utf8.h"
#include "framework/xml/xml_document.h"

namespace Game::Core::Util {
namespace {

constexpr int MAX_ELEMENT_DEPTH = 1024;
constexpr std::size_t FEW_ATTRIBUTES = 8;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
/// A control character other than white space is refused as it stands. As a reference it is let
/// through, since that is how the library writes one, and saved files may hold it.
constexpr std::string_view CONTROL_CHARACTER = "A control character";

[[noreturn]] void Fail(std::string_view text, std::size_t offset, std::string_view problem) {
  throw ErrorAt(text, offset, problem);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// A byte that a name may hold, as far as the parser has not already judged it.
constexpr bool IsNameByte(char c) {
  return IsLetter(c) || IsDigit(c) || c == '_' || c == ':' || c == '.' || c == '-' ||
         static_cast<unsigned char>(c) >= 0x80;
}

constexpr std::array<bool, 256> NAME_BYTES = [] {
  std::array<bool, 256> bytes{};
  for (int c = 0; c < 256; ++c) bytes.at(c) = IsNameByte(static_cast<char>(c));
  return bytes;
}();

constexpr std::array<bool, 256> NAME_ASCII = [] {
  std::array<bool, 256> bytes = NAME_BYTES;
  for (int c = 0x80; c < 256; ++c) bytes.at(c) = false;
  return bytes;
}();

/// Whether a character beyond ASCII may stand in a name, and first in it.
bool IsNameCharacter(char32_t c, bool isFirst) {
  constexpr std::pair<char32_t, char32_t> FIRST[] = {
      {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
      {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
      {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
  constexpr std::pair<char32_t, char32_t> FURTHER[] = {
      {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};
  const auto holds = [c](const auto& range) { return c >= range.first && c <= range.second; };
  return std::ranges::any_of(FIRST, holds) || (!isFirst && std::ranges::any_of(FURTHER, holds));
}

/// The value of a digit, or none.
std::optional<std::uint32_t> DigitValue(char c, bool isHex) {
  if (IsDigit(c)) return static_cast<std::uint32_t>(c - '0');
  const char lower = static_cast<char>(c | 0x20);
  if (isHex && lower >= 'a' && lower <= 'f') return static_cast<std::uint32_t>(lower - 'a' + 10);
  return std::nullopt;
}

// Tests of eight bytes at once: most of a document is none of what is looked for.
constexpr std::uint64_t ONES = 0x0101'0101'0101'0101;
constexpr std::uint64_t HIGH_BITS = 0x8080'8080'8080'8080;

/// Whether a byte of the word is `c`.
constexpr bool HasByte(std::uint64_t word, char c) {
  const std::uint64_t differences = word ^ (ONES * static_cast<unsigned char>(c));
  return ((differences - ONES) & ~differences & HIGH_BITS) != 0;
}

/// Whether a byte of the word is below a space.
constexpr bool HasControl(std::uint64_t word) {
  return ((word - ONES * ' ') & ~word & HIGH_BITS) != 0;
}

constexpr bool IsPlainText(std::uint64_t word) {
  return !HasControl(word) && !HasByte(word, '<') && !HasByte(word, '&') && !HasByte(word, ']');
}

constexpr bool IsPlainValue(std::uint64_t word) {
  return !HasControl(word) && !HasByte(word, '<') && !HasByte(word, '&') && !HasByte(word, '"') &&
         !HasByte(word, '\'');
}

constexpr bool IsPlainMarkup(std::uint64_t word) { return !HasControl(word); }

/// What a byte may start in a stretch of text, for the checks that the parser leaves out.
enum class Mark : std::uint8_t { None, Reference, Bracket, Less, Quote, Control };

constexpr std::array<Mark, 256> MARKS = [] {
  std::array<Mark, 256> marks{};
  for (int c = 0; c < ' '; ++c) {
    if (c != '\t' && c != '\n' && c != '\r') marks.at(c) = Mark::Control;
  }
  marks['&'] = Mark::Reference;
  marks[']'] = Mark::Bracket;
  marks['<'] = Mark::Less;
  marks['"'] = Mark::Quote;
  marks['\''] = Mark::Quote;
  return marks;
}();

/// Holds text that the parser has taken to the rules of XML that it does not keep itself. The
/// parser leaves undefined entities and stray ampersands as they stand, lets `<` into attribute
/// values, `--` into comments and `]]>` into text, keeps the first of a repeated attribute, reads
/// control characters, names with characters beyond ASCII that no name may hold, any XML
/// declaration, and drops text and elements beside the root element. Each is refused here with its
/// line, in one pass, which also bounds how deep elements nest.
class WellFormedness {
 public:
  explicit WellFormedness(std::string_view text) : _text(text) {}

  void Check() {
    std::size_t at = _text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
    const std::size_t start = at;
    while (at < _text.size()) {
      at = Text(at);
      if (at == _text.size()) break;
      const std::string_view rest = _text.substr(at);
      if (rest.starts_with("<!--")) {
        at = Comment(at);
      } else if (rest.starts_with("<![CDATA[")) {
        if (_depth == 0) Fail(_text, at, "There is more than the root element");
        at = Enclosed(at, "<![CDATA[", "]]>");
      } else if (rest.starts_with("<!")) {
        Fail(_text, at, "A document type is not allowed");
      } else if (rest.starts_with("<?")) {
        at = Instruction(at, start);
      } else if (rest.starts_with("</")) {
        --_depth;
        at = Find('>', at) + 1;
      } else {
        at = StartTag(at);
      }
    }
  }

 private:
  /// The end of what the parser has already found closed, as a safeguard.
  std::size_t Find(std::string_view what, std::size_t from) const {
    const std::size_t found = _text.find(what, from);
    if (found == std::string_view::npos) Fail(_text, from, "The text ends inside markup");
    return found;
  }
  std::size_t Find(char what, std::size_t from) const { return Find({&what, 1}, from); }

  char At(std::size_t at) const { return at < _text.size() ? _text[at] : '\0'; }

  /// Passes over whole words of which `isPlain` holds.
  template <bool (*isPlain)(std::uint64_t)>
  std::size_t Skip(std::size_t at) const {
    for (std::uint64_t word = 0; at + sizeof word <= _text.size(); at += sizeof word) {
      std::memcpy(&word, _text.data() + at, sizeof word);
      if (!isPlain(word)) break;
    }
    return at;
  }

  Mark MarkOf(std::size_t at) const { return MARKS[static_cast<unsigned char>(_text[at])]; }

  std::size_t NameEnd(std::size_t at) const {
    while (at < _text.size() && NAME_BYTES[static_cast<unsigned char>(_text[at])]) ++at;
    return at;
  }

  /// The end of the element's or attribute's name at `at`. The parser has judged its ASCII.
  std::size_t Name(std::size_t at) const {
    const std::size_t start = at;
    for (;;) {
      while (at < _text.size() && NAME_ASCII[static_cast<unsigned char>(_text[at])]) ++at;
      const auto byte = static_cast<unsigned char>(At(at));
      if (byte < 0x80) return at;
      // Valid UTF-8, as the text has been held to.
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
      const char32_t character = Engine::DecodeUtf8(_text.substr(at, length)).front();
      if (!IsNameCharacter(character, at == start)) {
        Fail(_text, at, "A character that no name may hold");
      }
      at += length;
    }
  }

  /// Checks the character data from `at`, outside any markup, and returns where it ends.
  std::size_t Text(std::size_t at) const {
    if (_depth == 0) {
      for (; at < _text.size() && _text[at] != '<'; ++at) {
        if (!IsSpace(_text[at])) Fail(_text, at, "There is more than the root element");
      }
      return at;
    }
    // Most text is the white space between two tags.
    while (at < _text.size() && IsSpace(_text[at])) ++at;
    for (; (at = Skip<IsPlainText>(at)) < _text.size(); ++at) {
      switch (MarkOf(at)) {
        case Mark::Less:
          return at;
        case Mark::None:
        case Mark::Quote:
          break;
        case Mark::Reference:
          at = Reference(at) - 1;
          break;
        case Mark::Bracket:
          if (_text.substr(at, 3) == "]]>") Fail(_text, at, "']]>' in text");
          break;
        case Mark::Control:
          Fail(_text, at, CONTROL_CHARACTER);
      }
    }
    return at;
  }

  /// Checks the attribute value that begins after the quote at `at`, and returns where it ends.
  std::size_t AttributeValue(std::size_t at) const {
    const char quote = _text[at];
    for (++at; (at = Skip<IsPlainValue>(at)) < _text.size(); ++at) {
      switch (MarkOf(at)) {
        case Mark::None:
        case Mark::Bracket:
          break;
        case Mark::Quote:
          if (_text[at] == quote) return at;
          break;
        case Mark::Reference:
          at = Reference(at) - 1;
          break;
        case Mark::Less:
          Fail(_text, at, "'<' in an attribute value");
        case Mark::Control:
          Fail(_text, at, CONTROL_CHARACTER);
      }
    }
    Fail(_text, at, "The text ends inside markup");
  }

  /// Comments, sections of character data and processing instructions, where a reference is text.
  void CheckCharacters(std::size_t from, std::size_t to) const {
    for (std::size_t at = from; (at = Skip<IsPlainMarkup>(at)) < to; ++at) {
      if (MarkOf(at) == Mark::Control) Fail(_text, at, CONTROL_CHARACTER);
    }
  }

  /// Returns where the reference at `at` ends.
  std::size_t Reference(std::size_t at) const {
    std::size_t end = at + 1;
    if (At(end) == '#') {
      const bool isHex = At(++end) == 'x';
      if (isHex) ++end;
      const std::size_t digits = end;
      // Held below where it could wrap, and far past the last character.
      constexpr std::uint32_t TOO_LARGE = 0x10000000;
      std::uint32_t code = 0;
      for (auto digit = DigitValue(At(end), isHex); digit; digit = DigitValue(At(++end), isHex)) {
        code = std::min(code * (isHex ? 16 : 10) + *digit, TOO_LARGE);
      }
      // The parser turns any number into bytes, even one that is no character.
      if (end == digits || At(end) != ';' || code == 0 || !Engine::IsCodePoint(code)) {
        Fail(_text, at, "Invalid character reference");
      }
      return end + 1;
    }
    end = NameEnd(end);
    if (end == at + 1 || At(end) != ';') Fail(_text, at, "A '&' that begins no reference");
    const std::string_view name = _text.substr(at + 1, end - at - 1);
    if (name != "lt" && name != "gt" && name != "amp" && name != "apos" && name != "quot") {
      Fail(_text, at, fmt::format("Undefined entity '{}'", name));
    }
    return end + 1;
  }

  std::size_t Comment(std::size_t at) const {
    const std::size_t content = at + std::string_view("<!--").size();
    const std::size_t dashes = Find("--", content);
    if (At(dashes + 2) != '>') Fail(_text, dashes, "'--' in a comment");
    CheckCharacters(content, dashes);
    return dashes + 3;
  }

  std::size_t Enclosed(std::size_t at, std::string_view open, std::string_view close) const {
    const std::size_t end = Find(close, at + open.size());
    CheckCharacters(at + open.size(), end);
    return end + close.size();
  }

  std::size_t Instruction(std::size_t at, std::size_t start) const {
    const std::size_t name = NameEnd(at + 2);
    const std::string_view target = _text.substr(at + 2, name - at - 2);
    // No instruction may be named so in any case, and only the declaration is.
    const bool isReserved = target.size() == 3 && (target[0] | 0x20) == 'x' &&
                            (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l';
    if (isReserved && at != start) {
      Fail(_text, at, "An XML declaration is allowed only at the start");
    }
    const std::size_t end = Enclosed(at, "<?", "?>");
    if (isReserved && !IsDeclaration(_text.substr(at + 2, end - 2 - (at + 2)))) {
      Fail(_text, at, "The XML declaration is malformed");
    }
    return end;
  }

  /// Whether what stands between "<?" and "?>" is `xml version="1.x"`, then perhaps
  /// ` encoding="..."` and ` standalone="yes"` or "no", in this order.
  static bool IsDeclaration(std::string_view rest) {
    const auto skipSpaces = [&rest] {
      const std::size_t count = std::min(rest.find_first_not_of(" \t\r\n"), rest.size());
      rest.remove_prefix(count);
      return count;
    };
    // Takes one setting off the front; what is left of a malformed one is left in place.
    const auto take = [&](std::string_view name, bool (*isValue)(std::string_view)) {
      const std::string_view before = rest;
      const bool isSpaced = skipSpaces() != 0;
      if (isSpaced && rest.starts_with(name)) {
        rest.remove_prefix(name.size());
        skipSpaces();
        if (rest.starts_with('=')) {
          rest.remove_prefix(1);
          skipSpaces();
          const bool isQuoted = rest.starts_with('"') || rest.starts_with('\'');
          const std::size_t close = isQuoted ? rest.find(rest[0], 1) : std::string_view::npos;
          if (close != std::string_view::npos && isValue(rest.substr(1, close - 1))) {
            rest.remove_prefix(close + 1);
            return true;
          }
        }
      }
      rest = before;
      return false;
    };
    if (!rest.starts_with("xml")) return false;
    rest.remove_prefix(3);
    if (!take("version", IsVersion)) return false;
    take("encoding", IsEncodingName);
    take("standalone", [](std::string_view value) { return value == "yes" || value == "no"; });
    skipSpaces();
    return rest.empty();
  }

  static bool IsVersion(std::string_view value) {
    return value.size() > 2 && value.starts_with("1.") &&
           std::ranges::all_of(value.substr(2), IsDigit);
  }

  static bool IsEncodingName(std::string_view value) {
    return !value.empty() && IsLetter(value[0]) && std::ranges::all_of(value, [](char c) {
      return IsLetter(c) || IsDigit(c) || c == '.' || c == '_' || c == '-';
    });
  }

  std::size_t StartTag(std::size_t at) {
    if (_depth == 0 && _hasRoot) Fail(_text, at, "There is more than the root element");
    if (_depth >= MAX_ELEMENT_DEPTH) Fail(_text, at, "The document is nested too deeply");
    _hasRoot = true;
    std::size_t end = Name(at + 1);
    _attributes.clear();
    for (;;) {
      while (IsSpace(At(end))) ++end;
      if (At(end) == '/') {
        end += 2;
        break;
      }
      if (At(end) == '>') {
        ++_depth;
        ++end;
        break;
      }
      const std::size_t name = end;
      end = Name(end);
      _attributes.emplace_back(_text.substr(name, end - name), name);
      while (IsSpace(At(end)) || At(end) == '=') ++end;
      if (At(end) != '"' && At(end) != '\'') Fail(_text, end, "An attribute's value is not quoted");
      end = AttributeValue(end) + 1;
    }
    CheckAttributeNames();
    return end;
  }

  /// Each name once. Many attributes are sorted rather than compared in pairs, so that a tag of a
  /// hundred thousand costs no more than it must.
  void CheckAttributeNames() {
    if (_attributes.size() <= FEW_ATTRIBUTES) {
      for (std::size_t i = 1; i < _attributes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
          if (_attributes[i].first == _attributes[j].first) Repeated(_attributes[i]);
        }
      }
      return;
    }
    std::ranges::sort(_attributes);
    const auto twin = std::ranges::adjacent_find(
        _attributes, [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twin != _attributes.end()) Repeated(*std::next(twin));
  }

  [[noreturn]] void Repeated(const std::pair<std::string_view, std::size_t>& attribute) const {
    Fail(_text, attribute.second, fmt::format("The attribute '{}' is repeated", attribute.first));
  }

  std::string_view _text;
  int _depth = 0;
  bool _hasRoot = false;
  /// The names of one tag's attributes, with where each stands.
  std::vector<std::pair<std::string_view, std::size_t>> _attributes;
};

}  // namespace

void CheckWellFormed(std::string_view text) { WellFormedness(text).Check(); }

}  // namespace Game::Core::Util
