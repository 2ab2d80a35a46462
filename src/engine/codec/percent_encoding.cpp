#include "engine/codec/percent_encoding.h"

#include <fmt/core.h>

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
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return encoded;
}

}  // namespace Engine
