/*
 * Builds normalised paths into the package's assets, and maps platforms to the names of their
 * bundle sets.
 */
#include "framework/util/platform_utils.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/app_info.h"

namespace Game::Core::Util::PlatformUtils {
namespace {

/// One pass from left to right, so three slashes become two.
std::string CheckPath(std::string path) {
  // Comes first, so that mixed pairs are merged too: "a\/b" becomes "a//b" and then "a/b".
  std::ranges::replace(path, '\\', '/');
  for (auto at = path.find("//"); at != std::string::npos; at = path.find("//", at + 1)) {
    path.erase(at, 1);
  }
  return path;
}

}  // namespace

// A slash is put before the relative path in any case; if the path brings its own, CheckPath
// merges the two.
std::string GetStreamingAssetsPath(std::string_view relativePath) {
  return CheckPath(fmt::format("{}{}/{}", Engine::AppInfo::Current().assetsPath.string(),
                               Engine::PACKAGE_ASSETS, relativePath));
}

std::string_view GetPlatformName(Engine::Platform platform) {
  switch (platform) {
    using enum Engine::Platform;
    case Android:
      return "Android";
    // The iPhone shares one set with the desktop platforms.
    case IPhonePlayer:
    case LinuxEditor:
    case MacEditor:
    case MacPlayer:
    case WindowsEditor:
    case WindowsPlayer:
      return "Editor";
    default:
      return "";
  }
}

}  // namespace Game::Core::Util::PlatformUtils
