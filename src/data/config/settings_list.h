#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Core::Service::Configs {

/// The file "settings.xml", which names the configuration's version, its files and the localisation
/// table. A list that is malformed throws `DataError` when the part at fault is asked for.
class SettingsList {
 public:
  static constexpr const char* FILE_NAME = "settings.xml";

  /// The names in the list are appended to `base`, and may not lead out of it.
  SettingsList(pugi::xml_node root, std::string base) : _root(root), _base(std::move(base)) {}

  /// Empty if the list has no configuration at all.
  std::optional<std::string> Version() const;

  std::vector<std::string> ConfigAddresses() const { return Addresses("configs"); }
  std::string LocalizationAddress() const { return Addresses("localization").front(); }

 private:
  std::vector<std::string> Addresses(const char* entryName) const;

  pugi::xml_node _root;
  std::string _base;
};

}  // namespace Game::Core::Service::Configs
