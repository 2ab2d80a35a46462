#pragma once

#include <string>
#include <string_view>

namespace Game::Core::Service::Analytics {

/// Where the handlers keep their counters from one run to the next.
class IPersistenceStorage {
 public:
  virtual ~IPersistenceStorage() = default;

  virtual void SetValue(std::string_view key, int val) = 0;
  virtual void SetValue(std::string_view key, const std::string& val) = 0;
  virtual int GetIntValue(std::string_view key, int defaultValue) const = 0;
  virtual std::string GetStringValue(std::string_view key,
                                     const std::string& defaultValue) const = 0;
  virtual bool HasValue(std::string_view key) const = 0;
};

/// Keeps the values among the preferences, under a prefix. Each is on disk as soon as it is set.
class PreferencesPersistenceStorage : public IPersistenceStorage {
 public:
  static constexpr std::string_view Prefix = "LOCAL_ANALYTICS_";

  void SetValue(std::string_view key, int val) override;
  void SetValue(std::string_view key, const std::string& val) override;
  int GetIntValue(std::string_view key, int defaultValue) const override;
  std::string GetStringValue(std::string_view key, const std::string& defaultValue) const override;
  bool HasValue(std::string_view key) const override;
};

}  // namespace Game::Core::Service::Analytics
