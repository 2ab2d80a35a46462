#include "framework/device/device_orientation_service.h"

#include <utility>

#include "engine/display/screen.h"
#include "framework/services/service_locator.h"

namespace Game::Core::Service::Mobile {

DeviceOrientationService::DeviceOrientationService()
    : _runtimeService(&RequireService<IRuntimeService>()) {
  _detectOrientationClient.OrientationChanged.Add(this, &DeviceOrientationService::OnTurned);
  _runtimeService->RegisterClient(_detectOrientationClient);
}

bool DeviceOrientationService::IsHorizontal() const {
  return _detectOrientationClient.GetOrientation() == ScreenOrientation::Horizontal;
}

void DeviceOrientationService::OnTurned(ScreenOrientation orientation) {
  if (_changeOrientationDelayCall) _changeOrientationDelayCall->SetCompleted(true);
  _changeOrientationDelayCall = _runtimeService->DelayCall(
      {this, [this, orientation] { ReportIfLasting(orientation); }}, ChangeOrientationDelay);
}

void DeviceOrientationService::ReportIfLasting(ScreenOrientation orientation) {
  _changeOrientationDelayCall = nullptr;
  const auto actual = _detectOrientationClient.GetOrientation();
  if (std::exchange(_currentOrientation, actual) != actual) OrientationChanged(orientation);
}

auto DeviceOrientationService::DetectOrientationClient::GetOrientation() const
    -> ScreenOrientation {
  const auto [width, height] = Engine::Screen::Size();
  if (width == height) return _currentOrientation;
  return width > height ? ScreenOrientation::Horizontal : ScreenOrientation::Vertical;
}

void DeviceOrientationService::DetectOrientationClient::UpdateTime(float /*deltaTime*/) {
  const auto polled = GetOrientation();
  if (std::exchange(_currentOrientation, polled) != polled) OrientationChanged(polled);
}

}  // namespace Game::Core::Service::Mobile
