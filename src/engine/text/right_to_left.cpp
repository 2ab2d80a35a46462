#include "engine/text/right_to_left.h"

#include <fribidi.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/codec/utf8.h"

namespace Engine {
namespace {

constexpr std::array RIGHT_TO_LEFT_LANGUAGES = {"Arabic",  "Hebrew",  "Persian", "Farsi",
                                                "Urdu",    "Yiddish", "Pashto",  "Sindhi",
                                                "Dhivehi", "Uyghur"};

bool IsRightToLeftLetter(char32_t character) {
  const FriBidiCharType type = fribidi_get_bidi_type(character);
  return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
}

/// Line feeds, carriage returns and the other characters that end a paragraph.
bool EndsLine(char32_t character) { return fribidi_get_bidi_type(character) == FRIBIDI_TYPE_BS; }

/// One paragraph, without its line end.
std::u32string FixParagraph(std::u32string_view logical) {
  std::u32string visual(logical.size(), U'\0');
  if (logical.empty()) return visual;
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  // Within a line the algorithm reorders, mirrors brackets and joins Arabic letters.
  const bool done = fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(logical.data()),
                                    static_cast<FriBidiStrIndex>(logical.size()), &direction,
                                    reinterpret_cast<FriBidiChar*>(visual.data()), nullptr, nullptr,
                                    nullptr) != 0;
  return done ? visual : std::u32string(logical);
}

}  // namespace

bool IsRightToLeftLanguage(std::string_view language) {
  language = language.substr(0, language.find(" ("));
  return std::ranges::find(RIGHT_TO_LEFT_LANGUAGES, language) != RIGHT_TO_LEFT_LANGUAGES.end();
}

std::string FixRightToLeft(std::string_view text) {
  const std::u32string logical = DecodeUtf8(text);
  if (std::ranges::none_of(logical, IsRightToLeftLetter)) return std::string(text);

  std::u32string visual;
  std::u32string_view rest = logical;
  for (;;) {
    const auto length =
        static_cast<std::size_t>(std::ranges::find_if(rest, EndsLine) - rest.begin());
    visual += FixParagraph(rest.substr(0, length));
    if (length == rest.size()) break;
    // Of "\r\n" each is a line end, with an empty line between them.
    visual += rest[length];
    rest.remove_prefix(length + 1);
  }
  return EncodeUtf8(visual);
}

}  // namespace Engine
