#include "framework/device/device_resolution_service.h"

#include <stdexcept>

#include "engine/display/screen.h"
#include "framework/services/service_locator.h"

namespace Game::Core::Service::Mobile {
namespace {

constexpr int MIN_HD_WIDTH = 1080;
constexpr Engine::Vec2Int SD_SIZE{768, 1366};
constexpr Engine::Vec2Int HD_SIZE{1536, 2048};

}  // namespace

DeviceResolutionService::DeviceResolutionService()
    : _currResolution(Engine::Screen::Width() >= MIN_HD_WIDTH ? Resolution::HD : Resolution::SD) {}

Resolution DeviceResolutionService::Current() {
  const auto* service = ServiceLocator::Instance().GetService<DeviceResolutionService>();
  return service ? service->DeviceResolution() : Resolution::SD;
}

std::string_view DeviceResolutionService::GetResolutionBundlePostfix(Resolution resolution) {
  if (resolution == Resolution::SD) return ".sd";
  if (resolution == Resolution::HD) return ".hd";
  return "";
}

Engine::Vec2Int DeviceResolutionService::GetAssumedResolutionSize(Resolution resolution) {
  if (resolution == Resolution::SD) return SD_SIZE;
  if (resolution == Resolution::HD) return HD_SIZE;
  return {};
}

Data::Assets::Resolution DeviceResolutionService::GetConfigResolution(Resolution res) {
  if (res == Resolution::SD) return Data::Assets::Resolution::SD;
  if (res == Resolution::HD) return Data::Assets::Resolution::HD;
  throw std::invalid_argument("Unsupported resolution.");
}

}  // namespace Game::Core::Service::Mobile
