#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace pugi {
class xml_document;
}

/// The copy of the last configuration that carried the game to its start menu, and of the texts
/// shown with it, kept for each version of the application, and beside it the record of a
/// configuration from the server while it is on trial. It is only a cache: what cannot be read
/// counts as absent, and what cannot be written is a warning.
namespace Game::Core::Service::Configs::SavedConfig {

std::shared_ptr<pugi::xml_document> LoadConfig();
void SaveConfig(const pugi::xml_document& config);
void DiscardConfig();

/// A saved table is what was shown: the server's table over the build's. Past this it is not read.
constexpr std::size_t MAX_LOCALIZATION_BYTES = std::size_t{8} << 20U;

std::optional<std::string> LoadLocalization();
/// Writes on a worker the table that `csv` gives there, so that a large one holds up no frame.
/// Tells whether it is on disk.
Engine::Task<bool> SaveLocalization(std::function<std::string()> csv);

/// A configuration from the server: the version it was announced with and a checksum of its
/// document, which tells one "forced" configuration from another.
struct TriedConfig {
  std::string version;
  std::uint32_t checksum = 0;

  bool operator==(const TriedConfig&) const = default;
};

/// The checksum of a configuration as it was downloaded.
std::uint32_t ChecksumOf(const pugi::xml_document& config);

/// A configuration is recorded before it is first read, and the record is discarded once it has
/// carried the game to its start menu. So the record that a start finds names one that failed.
std::optional<TriedConfig> LoadTrial();
/// Tells whether the record is on disk.
bool SaveTrial(const TriedConfig& tried);
/// Tells whether no record is left on disk.
bool DiscardTrial();

/// That the configuration carried the game to its start menu although its trial record could not
/// be discarded, as when the folder turned read-only. It is kept apart from that folder, among the
/// player's preferences, and outweighs a trial record of the same configuration.
void RecordStarted(const TriedConfig& tried);
std::optional<TriedConfig> LoadStarted();
void ForgetStarted();

}  // namespace Game::Core::Service::Configs::SavedConfig
