/*
 * Replaces the first package marker in a path by a slash: "/game!assets/a.png" becomes
 * "/game/a.png".
 */
#include "engine/device/platform.h"

namespace Engine {

std::filesystem::path ResolvePackagePath(std::string path) {
  if (const auto mark = path.find(PACKAGE_ASSETS); mark != std::string::npos) {
    path.replace(mark, PACKAGE_ASSETS.size(), "/");
  }
  return path;
}

}  // namespace Engine
