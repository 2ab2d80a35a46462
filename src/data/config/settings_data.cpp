/*
 * Lays JSON text over a settings object and answers lookups of named values from it. Overlay
 * builds a tree of setters that hold references to the fields, and Object passes each parsed
 * member to the setter of its name. A key that the text leaves out keeps its field as it was,
 * which lets one file be laid over another. Setters write as they go, so an exception can leave
 * some fields already changed.
 */
#include "data/config/settings_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "data/serial/json/json_text.h"
#include "data/serial/value_cast.h"
#include "engine/core/app_info.h"
#include "engine/web/web_request.h"

namespace Game::Core::Settings {
namespace {

using Serial::DataError;
using Serial::Value;
using Serial::Json::FailAsJson;
using LocalData = GlobalSettingsDataLocalData;

/// Stores the value of one key.
using Setter = std::function<void(const Value&)>;

/// Hands each member of a JSON object to the setter of its name.
Setter Object(std::map<std::string, Setter> setters) {
  return [setters = std::move(setters)](const Value& object) {
    const auto* members = object.If<Value::Map>();
    if (!members) FailAsJson(object, "an object");
    for (const auto& [name, value] : *members) {
      try {
        const auto setter = setters.find(name.ToString());
        if (setter == setters.end()) throw DataError("there is no such setting");
        setter->second(value);
      } catch (const DataError& error) {
        // Each level puts its own name in front as the exception passes, so a fault deep inside
        // starts with its path, as in "adUnits: BANNER_AD_UNIT_ID: IOS: ".
        throw DataError(fmt::format("{}: {}", name.ToString(), error.what()));
      }
    }
  };
}

Setter Text(std::string& setting) {
  return [&setting](const Value& value) {
    const auto* text = value.If<std::string>();
    if (!text) FailAsJson(value, "a string");
    setting = *text;
  };
}

Setter Platformed(ValuePlatformed& setting) {
  // A file may give one platform alone; the other keeps its value.
  return Object({{"IOS", Text(setting.IOS)}, {"Android", Text(setting.Android)}});
}

Setter Source(ConfigSourceData& setting) {
  return [&setting](const Value& value) {
    // Other values must be refused first, because the choice below takes whatever is not "Local"
    // for Remote.
    if (value != "Local" && value != "Remote") FailAsJson(value, R"("Local" or "Remote")");
    setting = value == "Local" ? ConfigSourceData::Local : ConfigSourceData::Remote;
  };
}

Setter Params(std::vector<LocalData::Param>& setting) {
  return [&setting](const Value& value) {
    const auto* items = value.If<Value::List>();
    if (!items) FailAsJson(value, "a list");
    // A list replaces the earlier one whole, unlike an object, which is merged by key: one entry
    // laid over three leaves one.
    setting.clear();
    for (const Value& item : *items) {
      LocalData::Param& param = setting.emplace_back();
      // These setters refer to the element just added. They are made and used up within one turn
      // of the loop, before the next `emplace_back` can move the elements.
      Object({{"Key", Text(param.Key)}, {"Value", Text(param.Value)}})(item);
    }
  };
}

/// A number of seconds above 0.
Setter Seconds(double& setting) {
  return [&setting](const Value& value) {
    const auto* whole = value.If<std::int64_t>();
    const auto* fraction = value.If<double>();
    // Whole numbers and fractions are separate types in a Value, so both are tried; anything else
    // becomes 0 and fails the test below.
    const double seconds = whole ? static_cast<double>(*whole) : fraction ? *fraction : 0;
    // Written as a negation so that a NaN is refused too, since `NaN > 0` is false.
    if (!(seconds > 0)) FailAsJson(value, "a number of seconds above 0");
    setting = seconds;
  };
}

// The default stands in only for an absent value; an empty string that is present still goes to
// the conversion. `T` follows from the type of the default.
template <class T>
T ConvertOr(const std::optional<std::string>& text, const T& byDefault) {
  return text ? Serial::ConvertValue<T>(*text) : byDefault;
}

}  // namespace

std::optional<std::string> IGlobalSettingsData::GetValue(
    const std::string& name, const std::optional<std::string>& byDefault) const {
  // With one argument this is the virtual lookup of the derived class, not a call of itself.
  return ConvertOr(GetValue(name), byDefault);
}

int IGlobalSettingsData::GetValue(const std::string& name, int byDefault) const {
  return ConvertOr(GetValue(name), byDefault);
}

bool IGlobalSettingsData::GetValue(const std::string& name, bool byDefault) const {
  return ConvertOr(GetValue(name), byDefault);
}

void GlobalSettingsDataLocalData::Overlay(std::string_view json) {
  // A new field needs an entry here, or a file that names it is refused as having no such setting.
  const Setter overlay = Object({
      {"configSource", Source(configSource)},
      {"serverUrl", Text(serverUrl)},
      {"configsRemotePath", Text(configsRemotePath)},
      {"contentRemotePath", Text(contentRemotePath)},
      {"attributionApiKey", Text(attributionApiKey)},
      {"appsFlyerDevKey", Text(appsFlyerDevKey)},
      {"adSdkKey", Text(adSdkKey)},
      {"adUnits", Object({
                      {"BANNER_AD_UNIT_ID", Platformed(adUnits.BANNER_AD_UNIT_ID)},
                      {"INTERSTITIAL_AD_UNIT_ID", Platformed(adUnits.INTERSTITIAL_AD_UNIT_ID)},
                      {"REWARDED_AD_UNIT_ID", Platformed(adUnits.REWARDED_AD_UNIT_ID)},
                  })},
      {"AnalyticsServiceEndpointUrl", Text(AnalyticsServiceEndpointUrl)},
      {"defaultParamsArray", Params(defaultParamsArray)},
      {"statisticsServerUrl", Text(statisticsServerUrl)},
      {"storeHost", Text(storeHost)},
      {"supportAddress", Text(supportAddress)},
      {"companyName", Text(companyName)},
      {"requestDeadline", Seconds(requestDeadline)},
      {"contentDeadline", Seconds(contentDeadline)},
  });
  const Value tree = Serial::Json::ParseJson(json);
  if (!tree.If<Value::Map>()) {
    // Object would refuse the value as well, but here the message can give the place where it
    // starts: 2 for "  [1]". `std::min` turns an `npos` into the end of the text.
    const auto start = std::min(json.find_first_not_of(" \t\n\r"), json.size());
    throw DataError(fmt::format("{}: the settings must be a JSON object, not {}",
                                Serial::Json::PlaceOf(json, start),
                                Serial::Json::DescribeJson(tree)));
  }
  overlay(tree);
}

std::map<std::string, std::string> GlobalSettingsDataLocalData::DefaultParams() const {
  std::map<std::string, std::string> params;
  for (const auto& [key, value] : defaultParamsArray) {
    // `emplace` keeps the first value and reports false for a repeated key, where `operator[]`
    // would overwrite it unnoticed.
    if (!params.emplace(key, value).second) {
      throw DataError(fmt::format("defaultParamsArray: the key \"{}\" is there twice", key));
    }
  }
  return params;
}

std::string GlobalSettingsDataLocalData::GetServerUrl() const {
  return serverUrl.empty() ? Engine::FileUrl(Engine::AppInfo::Current().assetsPath) : serverUrl;
}

std::optional<std::string> GlobalSettingsDataLocalData::GetValue(const std::string& name) const {
  // The map is built anew for each lookup, so it follows changes to the public list. A repeated
  // key makes a lookup throw whatever name is asked for.
  const auto params = DefaultParams();
  const auto found = params.find(name);
  return found != params.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace Game::Core::Settings
