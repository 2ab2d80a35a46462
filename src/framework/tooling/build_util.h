#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Steps of preparing a build, which the running game never takes. Each is given the project's data
// folder, which holds "StreamingAssets"; "Config" and "configs" lie beside the project, two folders
// further up. Errors of the file system pass through.

namespace Game::Core::Util::BuildUtil {

std::filesystem::path ConfigPath(const std::filesystem::path& dataPath);

/// Expands the game data's macros by running "CodeGenerator/launcher" of the configuration folder.
/// Any end of it but a clean exit is an exception.
void ProcessMacros(const std::filesystem::path& dataPath);

}  // namespace Game::Core::Util::BuildUtil

namespace Game::Core::Util::AssetsUtil {

// Below the configuration folder, and below its copy among the streaming assets.
inline constexpr std::string_view GeneratedConfigsPath = "/Data/generated";
inline constexpr std::string_view GeneratedConfigsSettingsPath = "/settings.xml";

/// Replaces the streaming assets' generated game data and settings list.
void CopyConfigsToStreamingAssets(const std::filesystem::path& dataPath);
/// Removes those two again.
void CleanConfigsAssetsStreamFolder(const std::filesystem::path& dataPath);
void CopyLocalesToStreamingAssets(const std::filesystem::path& dataPath);

/// Replaces the streaming assets' bundles with those of one folder that the streaming settings mark
/// as streamed. A file that the settings do not mention is an exception.
void CopyBundlesToStreamingAssets(const std::filesystem::path& dataPath,
                                  const std::string& folderName);

}  // namespace Game::Core::Util::AssetsUtil
