/*
 * Builds a locale record by matching each name to a field and copying the text at the same
 * position in the other list.
 */
#include "data/preloader/preloader_main.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Game::Core::App::Preloader {

using Core::Service::Locale::LocaleRecord;

LocaleRecord PreloaderMain::CreateLocalization(const std::vector<std::string>& keys,
                                               const std::vector<std::string>& values) {
  using Property = std::pair<std::string_view, std::optional<std::string> LocaleRecord::*>;
  // A name absent from this table is skipped, so a new language needs an entry here.
  static constexpr std::array PROPERTIES{
      Property{"key", &LocaleRecord::key}, Property{"ru_ru", &LocaleRecord::ru_ru},
      Property{"en_us", &LocaleRecord::en_us}, Property{"de_de", &LocaleRecord::de_de},
      Property{"fr_fr", &LocaleRecord::fr_fr}};

  LocaleRecord record;
  for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
    for (const auto& [name, text] : PROPERTIES) {
      // Names must match exactly, and a repeated name keeps its last value.
      if (name == keys[i]) record.*text = values[i];
    }
  }
  return record;
}

}  // namespace Game::Core::App::Preloader
