#pragma once

#include <string>

namespace Game::Core::Util::AssetsUtil {

/// The address of the files that ship with the build, ending with "/".
std::string GetStreamingAssetsPath();

}  // namespace Game::Core::Util::AssetsUtil
