/*
 * Supplies facts about the build, and default folders worked out from the environment and the
 * program's own location.
 */
#include "engine/core/app_info.h"

#include <cstdlib>

#include "engine/core/global.h"

namespace Engine {
namespace {

std::filesystem::path PathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string BuildVersion() { return VELDRA_VERSION; }

bool IsDevelopmentBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

const AppInfo& AppInfo::Current() { return Global<AppInfo>(); }

std::filesystem::path DefaultDataPath() {
  auto dataHome = PathFromEnvironment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute, so it falls back just as a
  // relative one does.
  if (!dataHome.is_absolute()) dataHome = PathFromEnvironment("HOME") / ".local" / "share";
  return dataHome / "veldra";
}

std::filesystem::path DefaultAssetsPath() {
  // Goes up from the program's folder: /opt/game/bin/program gives /opt/game/assets.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace Engine
