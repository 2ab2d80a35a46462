#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// Whether UTF-8 can encode this number: it is within Unicode, and is not a surrogate.
constexpr bool IsCodePoint(char32_t code) {
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// How many bytes at the start of `text` are valid UTF-8.
std::size_t ValidUtf8Length(std::string_view text);

/// How many bytes at the start of `text` are valid UTF-8 without a null character. What comes from
/// outside is held to this before it is parsed: many parsers take a null for the end of the text,
/// and would read what stands before it as the whole.
std::size_t ValidTextLength(std::string_view text);

/// Throws `std::runtime_error` unless all of `text` is valid UTF-8 without a null character.
void RequireValidText(std::string_view text);

/// Each byte that is not part of a valid character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view characters);

}  // namespace Engine
