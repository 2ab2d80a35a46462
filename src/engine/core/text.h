#pragma once

#include <string>
#include <string_view>

namespace Engine {

// These change the case of ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace Engine
