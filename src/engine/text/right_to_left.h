#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Whether a language, by the English name that the localisation gives it, is written from right
/// to left. A region may follow the name in brackets, as in "Arabic (Egypt)".
bool IsRightToLeftLanguage(std::string_view language);

/// Right-to-left text in the order in which it is drawn, since text is drawn from left to right.
/// Each line is a right-to-left paragraph of the bidirectional algorithm, so words in Latin letters
/// and numbers keep their own order, and Arabic letters take the forms that join them. Lines are
/// not broken, and each line end, "\r\n" as well as "\n", stays where it was. A text without a
/// right-to-left letter is given back as it is.
std::string FixRightToLeft(std::string_view text);

}  // namespace Engine
