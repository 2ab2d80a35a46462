#pragma once

#include "engine/scene/component.h"
#include "framework/runtime/runtime_service.h"

namespace Game::Core {

/// The frame driver: it passes the engine's frames and pauses on to the runtime service, from the
/// first frame in which one is registered.
class RuntimeComponent : public Engine::Component {
 protected:
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Handle<IRuntimeService> _runtimeService;
};

}  // namespace Game::Core
