#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "data/config/settings_data.h"

namespace Game::Core::Settings {

/// The build settings, for the whole application. They are provided once, before the first scene.
class GlobalSettings {
 public:
  /// The file of an assets folder that holds the settings shipped with it.
  static constexpr std::string_view SHIPPED_FILE = "build_settings.json";

  /// The settings shipped in `assets`, with those of the file `overlay` laid over them key by key.
  /// A bad file is an exception of one line that names it.
  static GlobalSettingsDataLocalData Load(const std::filesystem::path& assets,
                                          const std::optional<std::filesystem::path>& overlay = {});
  /// Lays the settings of `file` over `settings` key by key. A file that cannot be read is a
  /// `std::system_error`; one that is not good settings, a `Serial::DataError` that names it.
  static void Overlay(GlobalSettingsDataLocalData& settings, const std::filesystem::path& file);

  /// The first settings provided stay.
  static void Provide(const GlobalSettingsDataLocalData& settingsDataLocal);

  // Asking before any are provided is a `std::logic_error`.

  /// The settings themselves, for their own fields.
  static const GlobalSettingsDataLocalData& DataLocal();
  /// The settings as their configuration source sees them.
  static const IGlobalSettingsData& Instance();

 private:
  std::optional<GlobalSettingsDataLocalData> _dataLocal;
  std::optional<GlobalSettingsDataRemoteData> _dataRemote;
};

}  // namespace Game::Core::Settings
