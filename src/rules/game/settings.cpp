/*
 * Binds the keys of the settings classes and finds a switch by its name.
 */
#include "rules/game/settings.h"

#include <algorithm>

namespace Game::Data::Settings {

void SettingsBoolOption::Describe(Fields<SettingsBoolOption>& fields) {
  fields.Key("check", &SettingsBoolOption::_check)
      .Key("uncheck", &SettingsBoolOption::_uncheck)
      .Param("value", &SettingsBoolOption::_value)
      .Param("old_value", &SettingsBoolOption::_oldValue);
}

void Settings::Describe(Fields<Settings>& fields) { fields.Key("options", &Settings::_options); }

SettingsBoolOption* Settings::FindBoolOption(std::string_view name) const {
  // Null entries are skipped before `Name()` is called. An option without a name matches nothing,
  // not even an empty `name`.
  const auto found = std::ranges::find_if(
      _options, [name](const SettingsOption* option) { return option && option->Name() == name; });
  // The search has already stopped, so an option of another kind hides a later switch of the same
  // name.
  return found != _options.end() ? dynamic_cast<SettingsBoolOption*>(*found) : nullptr;
}

}  // namespace Game::Data::Settings
