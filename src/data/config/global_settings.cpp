/*
 * Builds the settings from the shipped file and an optional second one, then keeps one copy for
 * the whole application. What Load returns reaches the rest of the program only through Provide;
 * DataLocal and Instance hand out references into the copy stored there.
 */
#include "data/config/global_settings.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/serial/errors.h"
#include "engine/core/global.h"
#include "engine/files/files.h"

namespace Game::Core::Settings {

GlobalSettingsDataLocalData GlobalSettings::Load(
    const std::filesystem::path& assets, const std::optional<std::filesystem::path>& overlay) {
  GlobalSettingsDataLocalData settings;
  Overlay(settings, assets / SHIPPED_FILE);
  if (overlay) Overlay(settings, *overlay);
  return settings;
}

void GlobalSettings::Overlay(GlobalSettingsDataLocalData& settings,
                             const std::filesystem::path& file) {
  const auto text = Engine::ReadFile(file);
  try {
    settings.Overlay(text);
    settings.DefaultParams();  // A repeated key is better found now than in the middle of play.
  } catch (const Serial::DataError& error) {
    throw Serial::DataError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void GlobalSettings::Provide(const GlobalSettingsDataLocalData& settingsDataLocal) {
  auto& self = Engine::Global<GlobalSettings>();
  if (self._dataLocal) return;
  // The remote settings keep a reference to what they are built from, so they get the stored copy
  // that `emplace` returns, not the parameter, which may not outlive this call.
  self._dataRemote.emplace(self._dataLocal.emplace(settingsDataLocal));
}

const GlobalSettingsDataLocalData& GlobalSettings::DataLocal() {
  const auto& self = Engine::Global<GlobalSettings>();
  if (!self._dataLocal) throw std::logic_error("No build settings have been provided.");
  return *self._dataLocal;
}

const IGlobalSettingsData& GlobalSettings::Instance() {
  if (DataLocal().configSource == ConfigSourceData::Local) return DataLocal();
  // DataLocal() has thrown by now if nothing was provided, and Provide fills both optionals
  // together.
  return *Engine::Global<GlobalSettings>()._dataRemote;
}

}  // namespace Game::Core::Settings
