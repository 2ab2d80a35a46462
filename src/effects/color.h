#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

namespace Imaging {

constexpr int MAX_CHANNEL = 255;

/// Clamps a computed value to a channel's range.
template <std::integral T>
constexpr std::uint8_t ToChannel(T value) {
  return static_cast<std::uint8_t>(std::clamp<T>(value, 0, MAX_CHANNEL));
}

/// Clamps a computed value to a channel's range and truncates it.
constexpr std::uint8_t ToChannel(float value) {
  return static_cast<std::uint8_t>(std::min(255.0F, std::max(0.0F, value)));
}

/// The colour that the filters take and give: a byte a channel, alpha first.
struct Color {
  constexpr Color() = default;
  constexpr Color(int alpha, int red, int green, int blue)
      : a(ToChannel(alpha)), r(ToChannel(red)), g(ToChannel(green)), b(ToChannel(blue)) {}
  constexpr Color(int red, int green, int blue) : Color(MAX_CHANNEL, red, green, blue) {}

  bool operator==(const Color&) const = default;

  std::uint8_t a = 0;
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

}  // namespace Imaging
