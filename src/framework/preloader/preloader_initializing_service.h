#pragma once

#include "engine/scene/component.h"
#include "framework/services/service.h"

namespace Game::Core::App::Preloader {

/// The base of a start-up step that takes several frames, as a routine of a host component.
class PreloaderInitializingService : public IInitializableService {
 public:
  explicit PreloaderInitializingService(Engine::Component& host) : _host(&host) {}
  ~PreloaderInitializingService() override { _routine.Stop(); }

  void Init() override { _routine = _host->StartRoutine(InitRoutine()); }

 protected:
  /// Ends by calling `Complete` or `Error`.
  virtual Engine::Task<> InitRoutine() = 0;
  void Complete() { OnCompletedEvent(*this); }
  void Error() { OnErrorEvent(*this); }

 private:
  Engine::Handle<Engine::Component> _host;
  Engine::Routine _routine;
};

}  // namespace Game::Core::App::Preloader
