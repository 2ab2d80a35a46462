#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "data/serial/value.h"

namespace Game::Core::Util {

/// Small questions about simple types, and about the text of values and links.
class TypeUtil {
 public:
  static bool IsSimple(const Serial::Value& value) { return value.IsSimple(); }
  static bool IsSimpleType(const Serial::Type* type) {
    return type != nullptr && Serial::IsSimple(type->kind);
  }

  /// Whether `text` is an id with the link mark, "&", in front.
  static bool IsLink(std::string_view text);
  static std::string IdToLink(std::string_view id);
  static std::string_view LinkToId(std::string_view link);

  /// `text` without the white space around it.
  static std::string_view Trim(std::string_view text);
  /// Ignores the case of ASCII letters only, whatever the locale.
  static bool EqualsIgnoringCase(std::string_view left, std::string_view right);

  // These allow white space around the text, and give nothing for one that does not parse.

  /// "true" or "false", in any letter case.
  static std::optional<bool> ParseBoolean(std::string_view text);

  /// A finite decimal number that fits the type, whatever the locale.
  template <class Number>
  static std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
  }
};

}  // namespace Game::Core::Util
