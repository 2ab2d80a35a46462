#pragma once

#include <optional>
#include <string>

#include "engine/device/system_language.h"

namespace Game::Core::Service::Locale {

/// One text in four languages, for use before the localisation table has loaded.
struct LocaleRecord {
  std::optional<std::string> key;
  std::optional<std::string> ru_ru;
  std::optional<std::string> en_us;
  std::optional<std::string> de_de;
  std::optional<std::string> fr_fr;

  /// Empty for any other language.
  std::optional<std::string> GetValue(Engine::SystemLanguage language) const {
    switch (language) {
      case Engine::SystemLanguage::Russian:
        return ru_ru;
      case Engine::SystemLanguage::English:
        return en_us;
      case Engine::SystemLanguage::German:
        return de_de;
      case Engine::SystemLanguage::French:
        return fr_fr;
      default:
        return std::nullopt;
    }
  }
};

}  // namespace Game::Core::Service::Locale
