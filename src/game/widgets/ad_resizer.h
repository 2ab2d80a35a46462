#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"

namespace Veldra::UI {

/// Raises its object's lower edge above the ad banner while that shows, and paints a strip behind
/// the banner.
class AdResizer : public Engine::Component {
 public:
  Engine::Color adBackgroundColor = Engine::WHITE;
  int backgroundSortOrder = 500;

  void BannerShowHandler(const std::string& adUnitId);
  void BannerHideHandler(const std::string& adUnitId);

 private:
  void OnFirstFrame() override;
  /// The banner's height in this object's units changes with the window.
  void OnUpdate() override;

  Engine::Handle<Engine::Image> _adStub;
  Engine::Vec2 _initialOffsetMin;
};

/// For a platform that does not pause the game during an ad. It has nothing to do here.
class IosAdsPause : public Engine::Component {
 public:
  void Pause(bool /*isPaused*/) {}
};

}  // namespace Veldra::UI
