/*
 * Gives the assets folder as a URL; joining an empty path adds the closing separator.
 */
#include "framework/util/assets_util.h"

#include "engine/core/app_info.h"
#include "engine/web/web_request.h"

namespace Game::Core::Util::AssetsUtil {

std::string GetStreamingAssetsPath() {
  return Engine::FileUrl(Engine::AppInfo::Current().assetsPath / "");
}

}  // namespace Game::Core::Util::AssetsUtil
