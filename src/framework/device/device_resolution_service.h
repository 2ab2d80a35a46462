#pragma once

#include <string_view>

#include "engine/math/geometry.h"
#include "framework/device/asset_resolution.h"
#include "framework/services/service.h"

namespace Game::Core::Service::Mobile {

enum class Resolution { SD, HD };

/// The device's resolution class, and what each class means for assets.
class DeviceResolutionService : public virtual IService {
 public:
  /// Classifies the screen once, by its width.
  DeviceResolutionService();

  /// The registered service's class; SD if none is registered.
  static Resolution Current();

  Resolution DeviceResolution() const { return _currResolution; }

  /// What is appended to the name of a bundle that comes in several resolutions.
  static std::string_view GetResolutionBundlePostfix(Resolution resolution);
  static Engine::Vec2Int GetAssumedResolutionSize(Resolution resolution);
  static Data::Assets::Resolution GetConfigResolution(Resolution res);

 private:
  Resolution _currResolution;
};

}  // namespace Game::Core::Service::Mobile
