#include "engine/codec/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

/// By length: a smaller code point has a shorter form, and must use it.
constexpr std::array<char32_t, 5> LEAST_CODE{0, 0, 0x80, 0x800, 0x10000};

/// Without a length it is not valid, and its code is the replacement character.
struct Character {
  char32_t code = 0xFFFD;
  std::size_t length = 0;
};

Character FirstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return {lead, 1};
  if (length == 1 || length >= LEAST_CODE.size() || length > text.size()) return {};

  char32_t code = lead & (0xFFU >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return {};
    code = code << 6 | (byte & 0x3F);
  }
  return code >= LEAST_CODE[length] && IsCodePoint(code) ? Character{code, length} : Character{};
}

/// How many bytes at the start of `text` are ASCII, counted in whole words: a document is mostly
/// ASCII, so it is looked at four words at a time, and then one.
std::size_t AsciiWords(std::string_view text) {
  constexpr std::uint64_t HIGH_BITS = 0x8080'8080'8080'8080;
  std::size_t at = 0;
  for (std::array<std::uint64_t, 4> words{}; at + sizeof words <= text.size(); at += sizeof words) {
    std::memcpy(words.data(), text.data() + at, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & HIGH_BITS) != 0) break;
  }
  for (std::uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    if ((word & HIGH_BITS) != 0) break;
  }
  return at;
}

}  // namespace

std::size_t ValidUtf8Length(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t ascii = AsciiWords(rest);
    const std::size_t length = ascii != 0 ? ascii : FirstCharacter(rest).length;
    if (length == 0) break;
    rest.remove_prefix(length);
  }
  return text.size() - rest.size();
}

std::size_t ValidTextLength(std::string_view text) {
  return std::min(ValidUtf8Length(text), std::min(text.find('\0'), text.size()));
}

void RequireValidText(std::string_view text) {
  if (const auto valid = ValidTextLength(text); valid != text.size()) {
    throw std::runtime_error(text[valid] == '\0' ? "It holds a null character"
                                                 : "It is not UTF-8 text");
  }
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto [code, length] = FirstCharacter(text);
    characters += code;
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    std::size_t length = LEAST_CODE.size() - 1;
    while (code < LEAST_CODE[length]) --length;
    const unsigned lengthMark = length == 1 ? 0 : 0xFF00U >> length;
    text += static_cast<char>(lengthMark | code >> (6 * --length));
    while (length > 0) text += static_cast<char>(0x80 | (code >> (6 * --length) & 0x3F));
  }
  return text;
}

}  // namespace Engine
