/*
 * Converts between raw bytes and %XX escapes, working on single bytes, so a UTF-8 character of
 * several bytes becomes several escapes.
 */
#include "engine/codec/percent_encoding.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view UNRESERVED =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view kept) {
  std::string encoded;
  for (const char character : text) {
    if (UNRESERVED.find(character) != std::string_view::npos ||
        kept.find(character) != std::string_view::npos) {
      encoded += character;
    } else {
      // Without the cast, a byte from 0x80 up could be formatted as a negative number; 0xE9 must
      // give "%E9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const std::string_view digits = text.substr(1, 2);
    unsigned char byte = 0;
    // Both digits must be consumed: "%4G" stops after the 4, so the "%" is copied and only one
    // character is removed. Near the end `digits` is shorter than two, which also fails.
    const bool isEscape =
        text.front() == '%' && digits.size() == 2 &&
        std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end();
    decoded += isEscape ? static_cast<char>(byte) : text.front();
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return decoded;
}

}  // namespace Engine
