/*
 * Turns the pixel size listed for the device's resolution into units, and keeps the result for
 * later calls.
 */
#include "content/assets/prefab_assets.h"

#include "framework/device/device_resolution_service.h"

namespace Game::Data::Assets {

using Core::Service::Mobile::DeviceResolutionService;

Engine::Vec2 MeasuredPrefabAsset::ExplicitSize() const {
  // The default vector means that no size has been worked out yet.
  if (_explicitSize == Engine::Vec2{}) {
    const Resolution resolution =
        DeviceResolutionService::GetConfigResolution(DeviceResolutionService::Current());
    const auto& size = Required(GetSizes(resolution), "The size of a measured template");
    // For example, 250 by 80 pixels gives 2.5 by 0.8 units.
    _explicitSize = Engine::Vec2Int{size.Width(), size.Height()}.ToVec2() / PixelPerUnit;
  }
  return _explicitSize;
}

}  // namespace Game::Data::Assets
