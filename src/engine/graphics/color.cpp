/*
 * Turns text into colours and colours into bytes. Color::Parse sends text with a leading "#" to
 * ParseDigits and other text to ParseName, so "fff" without the sign is looked up as a name and
 * not found.
 */
#include "engine/graphics/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/core/text.h"
#include "engine/math/geometry.h"

namespace Engine {
namespace {

constexpr auto NAMED_COLORS = std::to_array<std::pair<std::string_view, std::uint32_t>>({
    {"aqua", 0x00FFFF},   {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},
    {"grey", 0x808080},   {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080},   {"olive", 0x808000},   {"orange", 0xFFA500},  {"purple", 0x800080},
    {"red", 0xFF0000},    {"silver", 0xC0C0C0},  {"teal", 0x008080},    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
});

std::optional<Color> ParseName(std::string_view text) {
  // The table's names are in lower case, so this makes the match ignore case.
  const std::string lowerCase = ToLower(text);
  for (const auto& [name, rgb] : NAMED_COLORS) {
    if (name == lowerCase) return Color::Hex(rgb);
  }
  return std::nullopt;
}

std::optional<Color> ParseDigits(std::string_view digits) {
  const bool isShort = digits.size() == 3 || digits.size() == 4;
  if (!isShort && digits.size() != 6 && digits.size() != 8) return std::nullopt;

  const std::size_t width = isShort ? 1 : 2;
  // Alpha starts out opaque and stays so when only three channels are given.
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  for (std::size_t i = 0; i < digits.size() / width; ++i) {
    const std::string_view channel = digits.substr(i * width, width);
    // Parsing must use up the whole channel: "0g" stops at the "g" and is refused.
    if (std::from_chars(channel.begin(), channel.end(), channels[i], 16).ptr != channel.end()) {
      return std::nullopt;
    }
    // Repeats the single digit, so "8" becomes 0x88 and "f" becomes 0xFF.
    if (isShort) channels[i] = static_cast<std::uint8_t>(channels[i] * 0x11);
  }
  return Color::Of({channels[0], channels[1], channels[2], channels[3]});
}

std::uint8_t ToByte(float channel) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far cheaper than lround.
  return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  return text.starts_with('#') ? ParseDigits(text.substr(1)) : ParseName(text);
}

Pixel Color::ToPixel() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace Engine
