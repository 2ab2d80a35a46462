#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Makes text safe to stand in an address: every byte becomes %XX except letters, digits, "-._~"
/// and the characters of `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept = {});

}  // namespace Engine
