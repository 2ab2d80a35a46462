#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/actions/user_action.h"

namespace Game::Data::Settings {

/// Switches an option on.
class SettingsBoolOptionCheckAction
    : public Generated<SettingsBoolOptionCheckAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "settings_bool_option_check_action";
};

/// The context of switching an option on.
class SettingsBoolOptionCheckContext
    : public Generated<SettingsBoolOptionCheckContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "settings_bool_option_check_context";
  using Generated::Generated;
};

/// Switches an option off.
class SettingsBoolOptionUncheckAction
    : public Generated<SettingsBoolOptionUncheckAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "settings_bool_option_uncheck_action";
};

/// The context of switching an option off.
class SettingsBoolOptionUncheckContext
    : public Generated<SettingsBoolOptionUncheckContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "settings_bool_option_uncheck_context";
  using Generated::Generated;
};

/// An entry of the settings screen, which the code finds by its name.
class SettingsOption : public Generated<SettingsOption, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "settings_option";
  static void Describe(Fields<SettingsOption>& fields) {
    fields.Key("name", &SettingsOption::_name);
  }
  using Generated::Generated;

  const std::optional<std::string>& Name() const { return _name; }

 private:
  std::optional<std::string> _name;
};

/// A switch. The code never writes its value: the operations of its two actions do.
class SettingsBoolOption : public Generated<SettingsBoolOption, SettingsOption> {
 public:
  static constexpr std::string_view CLASS_ID = "settings_bool_option";
  static void Describe(Fields<SettingsBoolOption>& fields);
  using Generated::Generated;

  SettingsBoolOptionCheckAction* Check() const { return _check; }
  SettingsBoolOptionUncheckAction* Uncheck() const { return _uncheck; }
  const ParamBool& Value() const { return _value; }
  const ParamBool& OldValue() const { return _oldValue; }

 private:
  SettingsBoolOptionCheckAction* _check = nullptr;
  SettingsBoolOptionUncheckAction* _uncheck = nullptr;
  ParamBool _value;
  ParamBool _oldValue;
};

/// The options of the settings screen.
class Settings : public Generated<Settings, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "settings";
  static void Describe(Fields<Settings>& fields);
  using Generated::Generated;

  const std::vector<SettingsOption*>& Options() const { return _options; }

  /// The first option of this name; null if there is none, or if it is not a switch.
  SettingsBoolOption* FindBoolOption(std::string_view name) const;

 private:
  std::vector<SettingsOption*> _options;
};

}  // namespace Game::Data::Settings
