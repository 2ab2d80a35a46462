#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

/// The copy of the last configuration and localisation table that were read successfully, kept for
/// each version of the application. It is only a cache: what cannot be read counts as absent, and
/// what cannot be written is a warning.
namespace Game::Core::Service::Configs::SavedConfig {

std::shared_ptr<pugi::xml_document> LoadConfig();
void SaveConfig(const pugi::xml_document& config);
void DiscardConfig();

std::optional<std::string> LoadLocalization();
void SaveLocalization(std::string_view csv);

}  // namespace Game::Core::Service::Configs::SavedConfig
