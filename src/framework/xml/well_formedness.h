#pragma once

#include <string_view>

namespace Game::Core::Util {

/// Holds text that the XML parser has accepted to the rules of well-formed XML that the parser
/// does not keep itself, in one pass. Throws `XmlError` with the line of the first fault.
void CheckWellFormed(std::string_view text);

}  // namespace Game::Core::Util
