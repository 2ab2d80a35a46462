/*
 * Filters text as code points; bytes that are not valid UTF-8 decode to U+FFFD, above the limit,
 * and are dropped too.
 */
#include "engine/codec/utf_helper.h"

#include "engine/codec/utf8.h"

namespace Veldra::Helpers::UtfHelper {

std::string EscapeUtf32Chars(std::string_view text) {
  constexpr char32_t FIRST_DROPPED = 0x8000;
  std::u32string characters = Engine::DecodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character >= FIRST_DROPPED; });
  return Engine::EncodeUtf8(characters);
}

}  // namespace Veldra::Helpers::UtfHelper
