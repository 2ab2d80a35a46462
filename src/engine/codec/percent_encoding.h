#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// What has a meaning in an address. Keep it when encoding a whole one rather than a field.
inline constexpr std::string_view URL_SYNTAX = "%:/?#[]@!$&'()*+,;=";

/// Makes text safe to stand in an address: every byte becomes %XX except letters, digits, "-._~"
/// and the characters of `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept = {});

/// Turns each %XX back into its byte. Any other "%" stays.
std::string PercentDecode(std::string_view text);

}  // namespace Engine
