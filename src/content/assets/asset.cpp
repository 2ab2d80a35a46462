/*
 * Gives a bundle's stored name or, when resolution counts, that name plus the device's postfix; an
 * absent name then yields the postfix alone.
 */
#include "content/assets/asset.h"

#include "framework/device/device_resolution_service.h"

namespace Game::Data::Assets {

using Core::Service::Mobile::DeviceResolutionService;

std::optional<std::string> BundleAsset::Name() const {
  if (!_considerResolution) return _name;
  return _name.value_or("").append(
      DeviceResolutionService::GetResolutionBundlePostfix(DeviceResolutionService::Current()));
}

}  // namespace Game::Data::Assets
