#pragma once

#include <optional>
#include <string>

#include "data/config/global_settings.h"
#include "rules/accessors/abstract_accessor.h"

namespace Game::Data::Actions {

/// Reads a named value of the build settings, or else its own default.
template <class Derived, class Family>
class SettingsAccessor : public Generated<Derived, Family> {
 public:
  using ValueType = typename Family::ValueType;
  static void Describe(Fields<Derived>& fields) {
    fields.Key("param", &SettingsAccessor::_param)
        .Key("default_value", &SettingsAccessor::_defaultValue);
  }

  ValueType GetValue(const BaseUser& /*user*/) const override {
    return Core::Settings::GlobalSettings::Instance().GetValue(_param.value_or(""), _defaultValue);
  }

 private:
  std::optional<std::string> _param;
  ValueType _defaultValue{};
};

/// A boolean from the build settings.
class SettingsBoolAccessor : public SettingsAccessor<SettingsBoolAccessor, AbstractBoolAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "settings_bool_accessor";
};

/// An integer from the build settings.
class SettingsIntAccessor : public SettingsAccessor<SettingsIntAccessor, AbstractIntAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "settings_int_accessor";
};

/// A text from the build settings.
class SettingsStringAccessor
    : public SettingsAccessor<SettingsStringAccessor, AbstractStringAccessor> {
 public:
  static constexpr std::string_view CLASS_ID = "settings_string_accessor";
};

}  // namespace Game::Data::Actions
