#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Core::Settings {

enum class ConfigSourceData { Local, Remote };

/// The settings that depend on where the configuration comes from.
class IGlobalSettingsData {
 public:
  virtual ~IGlobalSettingsData() = default;

  virtual ConfigSourceData GetSource() const = 0;
  virtual std::string GetConfigsRemotePath() const = 0;
  virtual std::string GetContentRemotePath() const = 0;
  /// The address of the build's own assets folder, unless a server is set.
  virtual std::string GetServerUrl() const = 0;

  /// A named value as it stands, if there is one.
  virtual std::optional<std::string> GetValue(const std::string& name) const = 0;
  bool ValueExists(const std::string& name) const { return GetValue(name).has_value(); }

  // A named value, or else the default. One that does not convert is a `FormatError`.
  std::optional<std::string> GetValue(const std::string& name,
                                      const std::optional<std::string>& byDefault) const;
  int GetValue(const std::string& name, int byDefault) const;
  bool GetValue(const std::string& name, bool byDefault) const;
  /// A literal would be taken for a bool; pass a `std::string`.
  void GetValue(const std::string& name, const char* byDefault) const = delete;
};

/// A setting that differs between the stores' platforms.
struct ValuePlatformed {
  std::string IOS;
  std::string Android;

  const std::string& current() const { return Android; }
};

/// The values that differ between builds. The build ships them as one JSON object with these names.
class GlobalSettingsDataLocalData : public IGlobalSettingsData {
 public:
  struct Param {
    std::string Key;
    std::string Value;
  };

  struct AdUnits {
    ValuePlatformed BANNER_AD_UNIT_ID;
    ValuePlatformed INTERSTITIAL_AD_UNIT_ID;
    ValuePlatformed REWARDED_AD_UNIT_ID;
  };

  ConfigSourceData configSource = ConfigSourceData::Local;
  std::string serverUrl;
  std::string configsRemotePath;
  std::string contentRemotePath;
  std::string attributionApiKey;
  std::string appsFlyerDevKey;
  std::string adSdkKey;
  AdUnits adUnits;
  std::string AnalyticsServiceEndpointUrl;
  std::vector<Param> defaultParamsArray;

  /// Where analytics and milestones go; when empty, nothing is sent.
  std::string statisticsServerUrl;
  std::string storeHost;
  std::string supportAddress;
  std::string companyName;

  /// How many seconds each request that the start waits for may take, however its bytes come.
  /// Past that the start goes on as it does without a server.
  double requestDeadline = 10;
  /// How many seconds the download of one content bundle may take from its first request on, its
  /// tries together. Past that the player may try again.
  double contentDeadline = 60;

  /// Lays the keys of a JSON object over these settings. An unknown key or a value of the wrong
  /// kind is a `DataError` that names the key.
  void Overlay(std::string_view json);

  /// `defaultParamsArray` by key. A key that is there twice is a `DataError`.
  std::map<std::string, std::string> DefaultParams() const;

  ConfigSourceData GetSource() const override { return configSource; }
  std::string GetConfigsRemotePath() const override { return configsRemotePath; }
  std::string GetContentRemotePath() const override { return contentRemotePath; }
  std::string GetServerUrl() const override;

  using IGlobalSettingsData::GetValue;
  std::optional<std::string> GetValue(const std::string& name) const override;
};

/// The settings of a build that takes its configuration from the server: the same addresses, and no
/// named values.
class GlobalSettingsDataRemoteData : public IGlobalSettingsData {
 public:
  explicit GlobalSettingsDataRemoteData(const IGlobalSettingsData& local) : _local(local) {}

  ConfigSourceData GetSource() const override { return ConfigSourceData::Remote; }
  std::string GetConfigsRemotePath() const override { return _local.GetConfigsRemotePath(); }
  std::string GetContentRemotePath() const override { return _local.GetContentRemotePath(); }
  std::string GetServerUrl() const override { return _local.GetServerUrl(); }

  using IGlobalSettingsData::GetValue;
  std::optional<std::string> GetValue(const std::string& /*name*/) const override { return {}; }

 private:
  const IGlobalSettingsData& _local;
};

}  // namespace Game::Core::Settings
