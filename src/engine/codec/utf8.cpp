#include "engine/codec/utf8.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

/// The length of the character at the start of `text`, or 0 if there is no valid one.
std::size_t CharacterLength(std::string_view text) {
  // By length: a smaller code point has a shorter form, and must use it.
  constexpr std::array<char32_t, 5> LEAST_CODE{0, 0, 0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return 1;
  if (length == 1 || length >= LEAST_CODE.size() || length > text.size()) return 0;

  char32_t code = lead & (0xFFU >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte & 0x3F);
  }
  return code >= LEAST_CODE[length] && IsCodePoint(code) ? length : 0;
}

bool StartsWithAsciiWord(std::string_view text) {
  std::uint64_t word = 0;
  if (text.size() < sizeof word) return false;
  std::memcpy(&word, text.data(), sizeof word);
  return (word & 0x8080'8080'8080'8080) == 0;
}

}  // namespace

std::size_t ValidUtf8Length(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t length =
        StartsWithAsciiWord(rest) ? sizeof(std::uint64_t) : CharacterLength(rest);
    if (length == 0) break;
    rest.remove_prefix(length);
  }
  return text.size() - rest.size();
}

}  // namespace Engine
