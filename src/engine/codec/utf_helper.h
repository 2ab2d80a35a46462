#pragma once

#include <string>
#include <string_view>

namespace Veldra::Helpers::UtfHelper {

/// The UTF-8 text without its characters from U+8000 upwards, emoji among them, which old versions
/// of Android cannot put in a notification.
std::string EscapeUtf32Chars(std::string_view text);

}  // namespace Veldra::Helpers::UtfHelper
