#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// A colour as it is stored in an image: a byte a channel, alpha not multiplied in.
/// It has no default values, so that whole images are copied and cleared as plain memory.
struct Pixel {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  std::uint8_t a;

  bool operator==(const Pixel&) const = default;
};

/// A colour with channels from 0 to 1, alpha not multiplied in. Multiplying two tints one with the
/// other.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color Of(Pixel pixel) {
    return {static_cast<float>(pixel.r) / 255, static_cast<float>(pixel.g) / 255,
            static_cast<float>(pixel.b) / 255, static_cast<float>(pixel.a) / 255};
  }

  /// An opaque colour written as 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb) {
    return Of({static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
               static_cast<std::uint8_t>(rgb), 255});
  }

  /// Reads an HTML colour: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or one of the basic names.
  static std::optional<Color> Parse(std::string_view text);

  /// The nearest pixel; channels outside 0 to 1 are clamped.
  Pixel ToPixel() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(Color other) const {
    return {r - other.r, g - other.g, b - other.b, a - other.a};
  }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color operator*(float factor) const {
    return {r * factor, g * factor, b * factor, a * factor};
  }
  bool operator==(const Color&) const = default;
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color TRANSPARENT{0, 0, 0, 0};

}  // namespace Engine
