#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The systems that game data and build steps tell apart.
enum class Platform {
  Android,
  IPhonePlayer,
  LinuxEditor,
  LinuxPlayer,
  MacEditor,
  MacPlayer,
  WindowsEditor,
  WindowsPlayer,
};

constexpr Platform CurrentPlatform() { return Platform::LinuxPlayer; }

/// In a path, this stands between the application's package and a file among its assets.
inline constexpr std::string_view PACKAGE_ASSETS = "!assets/";

/// Where such a path leads on disk: here the package is simply the assets folder. Any other path
/// stays as it is.
std::filesystem::path ResolvePackagePath(std::string path);

}  // namespace Engine
