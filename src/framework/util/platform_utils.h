#pragma once

#include <string>
#include <string_view>

#include "engine/device/platform.h"

namespace Game::Core::Util::PlatformUtils {

/// The path of a file inside the application's package. `Engine::ResolvePackagePath` says where
/// that is on disk.
std::string GetStreamingAssetsPath(std::string_view relativePath);

/// The name of the set of asset bundles that a platform uses; empty if it has none.
std::string_view GetPlatformName(Engine::Platform platform);

}  // namespace Game::Core::Util::PlatformUtils
