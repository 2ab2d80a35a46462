#pragma once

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
};

}  // namespace Game::Core::Util
