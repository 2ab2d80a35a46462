#pragma once

#include <string_view>

namespace Engine {

enum class SystemLanguage {
  Arabic,
  Bulgarian,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,
};

/// The language the user's environment asks for; English where it asks for none.
SystemLanguage CurrentSystemLanguage();

/// The English name, spelt as the enumerator is.
std::string_view LanguageName(SystemLanguage language);

}  // namespace Engine
