#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// The version of this build, such as "1.0.0".
std::string BuildVersion();

/// Whether this build keeps its assertions, as one that is released does not.
bool IsDevelopmentBuild();

/// What the running application is called and where it keeps its files.
struct AppInfo {
  /// The player's own files: the profile, preferences and downloads.
  std::filesystem::path persistentDataPath;
  /// The read-only files that ship with the build: streaming assets and resources.
  std::filesystem::path assetsPath;
  std::string version = BuildVersion();
  std::string productName = "Veldra";
  std::string identifier = "org.example.veldra";
  /// The store or package manager that installed the game; empty if it was built from source.
  std::string installerName;

  static const AppInfo& Current();
};

/// `$XDG_DATA_HOME/veldra`.
std::filesystem::path DefaultDataPath();

/// The assets folder of the build that holds the running program.
std::filesystem::path DefaultAssetsPath();

}  // namespace Engine
