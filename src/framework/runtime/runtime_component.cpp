#include "framework/runtime/runtime_component.h"

#include "engine/core/clock.h"
#include "framework/services/service_locator.h"

namespace Game::Core {

void RuntimeComponent::OnUpdate() {
  if (!_runtimeService) _runtimeService = ServiceLocator::Instance().GetService<IRuntimeService>();
  if (_runtimeService) _runtimeService->UpdateTime(Engine::Time::Delta());
}

void RuntimeComponent::OnApplicationPause(bool paused) {
  if (!_runtimeService) return;
  if (paused) {
    _runtimeService->Pause();
  } else {
    _runtimeService->Start();
  }
}

}  // namespace Game::Core
