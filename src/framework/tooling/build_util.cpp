/*
 * Copies configuration, locales and asset bundles into the streaming assets, and runs the macro
 * generator. Each copy step first removes its old target, so nothing stale remains. ProcessMacros
 * has to come before CopyConfigsToStreamingAssets if the copy is to hold its new output.
 */
#include "framework/tooling/build_util.h"

#include <stdexcept>

#include "engine/device/process.h"
#include "framework/tooling/streaming_settings.h"

namespace Game::Core::Util {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOCALES_PATH = "/Localization";

// Works on the text of the path alone: "/work/game/Assets" with "Config" becomes
// "/work/game/Assets/../../Config" and then "/work/Config".
fs::path BesideProject(const fs::path& dataPath, const fs::path& name) {
  return (dataPath / "../.." / name).lexically_normal();
}

fs::path StreamingAssets(const fs::path& dataPath) { return dataPath / "StreamingAssets"; }

// The part begins with a slash and is appended as text. Joining it with the path operator would
// treat it as an absolute path and drop the folder before it.
fs::path StreamedConfig(const fs::path& dataPath, std::string_view part) {
  return (StreamingAssets(dataPath) / "Config").concat(part);
}

// Takes a file or a whole folder. The parent folders are made first, since the copy does not make
// them, and a file that already exists at the target is an error.
void Copy(const fs::path& source, const fs::path& target) {
  fs::create_directories(target.parent_path());
  fs::copy(source, target, fs::copy_options::recursive);
}

void ReplaceStreamedConfig(const fs::path& dataPath, std::string_view part) {
  const fs::path target = StreamedConfig(dataPath, part);
  fs::remove_all(target);
  Copy(BuildUtil::ConfigPath(dataPath).concat(part), target);
}

}  // namespace

fs::path BuildUtil::ConfigPath(const fs::path& dataPath) {
  return BesideProject(dataPath, "Config");
}

void BuildUtil::ProcessMacros(const fs::path& dataPath) {
  const fs::path folder = ConfigPath(dataPath) / "CodeGenerator";
  if (!Engine::RunProgram(folder / "launcher",
                          {"macro-process", "../Macros/", "../Data/src/", "../Data/generated/"},
                          folder)) {
    throw std::runtime_error("Run build command error");
  }
}

void AssetsUtil::CopyConfigsToStreamingAssets(const fs::path& dataPath) {
  ReplaceStreamedConfig(dataPath, GeneratedConfigsPath);
  ReplaceStreamedConfig(dataPath, GeneratedConfigsSettingsPath);
}

// Removing something that is not there is no error, so this can be repeated.
void AssetsUtil::CleanConfigsAssetsStreamFolder(const fs::path& dataPath) {
  fs::remove_all(StreamedConfig(dataPath, GeneratedConfigsPath));
  fs::remove_all(StreamedConfig(dataPath, GeneratedConfigsSettingsPath));
}

void AssetsUtil::CopyLocalesToStreamingAssets(const fs::path& dataPath) {
  ReplaceStreamedConfig(dataPath, LOCALES_PATH);
}

void AssetsUtil::CopyBundlesToStreamingAssets(const fs::path& dataPath,
                                              const std::string& folderName) {
  const fs::path built = BesideProject(dataPath, "configs/AssetBundles");
  const fs::path streamed = StreamingAssets(dataPath) / "AssetBundles";
  // Read before anything is removed, so invalid settings leave the old bundles in place.
  const StreamingSettings settings(built / "streaming_settings.xml");
  fs::remove_all(streamed);
  for (const auto& entry : fs::recursive_directory_iterator(built / folderName)) {
    // Folders are skipped before the lookup, which throws for names it does not know.
    if (entry.is_regular_file() && settings.IsStreamed(entry)) {
      // Taken relative to the folder above, so the folder's name stays in the path:
      // "Android/ui/hud" lands in "AssetBundles/Android/ui/hud".
      Copy(entry, streamed / entry.path().lexically_relative(built));
    }
  }
}

}  // namespace Game::Core::Util
