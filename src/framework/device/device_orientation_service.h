#pragma once

#include <memory>

#include "framework/runtime/runtime_service.h"

namespace Game::Core::Service::Mobile {

/// Follows which way the device is held, and reports a turn once it has lasted. The shape of the
/// screen is the reading, and a square one gives none. It needs the runtime service registered.
class DeviceOrientationService : public virtual IService {
 public:
  enum class ScreenOrientation { Undefined, Vertical, Horizontal };

  static constexpr float ChangeOrientationDelay = 0.5F;

  DeviceOrientationService();

  Engine::Event<ScreenOrientation> OrientationChanged;

  /// The last orientation that lasted.
  ScreenOrientation GetOrientation() const { return _currentOrientation; }
  /// As it is at this moment.
  bool IsHorizontal() const;

 private:
  /// Polls the device, and raises its event at every change.
  class DetectOrientationClient : public IRuntimeClient {
   public:
    Engine::Event<ScreenOrientation> OrientationChanged;

    /// Without a reading, the last one that was polled.
    ScreenOrientation GetOrientation() const;
    void UpdateTime(float deltaTime) override;
    bool Completed() const override { return false; }

   private:
    ScreenOrientation _currentOrientation = ScreenOrientation::Undefined;
  };

  void OnTurned(ScreenOrientation orientation);
  void ReportIfLasting(ScreenOrientation orientation);

  DetectOrientationClient _detectOrientationClient;
  IRuntimeService* _runtimeService;
  std::shared_ptr<DelayCall> _changeOrientationDelayCall;
  ScreenOrientation _currentOrientation = _detectOrientationClient.GetOrientation();
};

}  // namespace Game::Core::Service::Mobile
