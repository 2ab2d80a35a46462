/*
 * Finds the user's language by cutting a language code out of the locale variables and looking it
 * up in a fixed table. The same table, searched by enumerator instead of code, gives the English
 * names.
 */
#include "engine/device/system_language.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Engine {
namespace {

struct Language {
  std::string_view code;
  SystemLanguage value;
  std::string_view name;
};

using enum SystemLanguage;

// Codes must be unique, as a search takes the first match. Norwegian has two, "nb" and "nn", with
// the same value and name, so it does not matter which of them a search by value finds. `Unknown`
// has no entry, and both lookups handle it as the case of no match.
constexpr auto LANGUAGES = std::to_array<Language>({
    {"ar", Arabic, "Arabic"},
    {"bg", Bulgarian, "Bulgarian"},
    {"zh", Chinese, "Chinese"},
    {"cs", Czech, "Czech"},
    {"da", Danish, "Danish"},
    {"nl", Dutch, "Dutch"},
    {"en", English, "English"},
    {"fi", Finnish, "Finnish"},
    {"fr", French, "French"},
    {"de", German, "German"},
    {"el", Greek, "Greek"},
    {"he", Hebrew, "Hebrew"},
    {"hi", Hindi, "Hindi"},
    {"hu", Hungarian, "Hungarian"},
    {"id", Indonesian, "Indonesian"},
    {"it", Italian, "Italian"},
    {"ja", Japanese, "Japanese"},
    {"ko", Korean, "Korean"},
    {"nb", Norwegian, "Norwegian"},
    {"nn", Norwegian, "Norwegian"},
    {"pl", Polish, "Polish"},
    {"pt", Portuguese, "Portuguese"},
    {"ro", Romanian, "Romanian"},
    {"ru", Russian, "Russian"},
    {"es", Spanish, "Spanish"},
    {"sv", Swedish, "Swedish"},
    {"th", Thai, "Thai"},
    {"tr", Turkish, "Turkish"},
    {"uk", Ukrainian, "Ukrainian"},
    {"vi", Vietnamese, "Vietnamese"},
});

/// The "de" of "de_AT.UTF-8", from the first variable that is set in the order desktops use.
std::string_view PreferredLanguageCode() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, so the next one is tried.
    if (value != nullptr && *value != '\0') {
      const std::string_view locale = value;
      // Cuts at the first separator: "pt_BR.UTF-8" gives "pt", and the list "de:en" gives "de",
      // its first choice. Without a separator the whole value is kept. The result points into the
      // environment, so it must be used before that variable changes.
      return locale.substr(0, locale.find_first_of("_.@:"));
    }
  }
  return {};
}

}  // namespace

SystemLanguage CurrentSystemLanguage() {
  const std::string_view code = PreferredLanguageCode();
  // "C" and "POSIX" are the neutral locales and name no language; "C.UTF-8" arrives here as "C"
  // too. A code that names a language missing from the table gives `Unknown` instead.
  if (code.empty() || code == "C" || code == "POSIX") return English;
  const auto* known = std::ranges::find(LANGUAGES, code, &Language::code);
  return known != LANGUAGES.end() ? known->value : Unknown;
}

std::string_view LanguageName(SystemLanguage language) {
  const auto* known = std::ranges::find(LANGUAGES, language, &Language::value);
  return known != LANGUAGES.end() ? known->name : "Unknown";
}

}  // namespace Engine
