#pragma once

#include <vector>

#include "framework/services/service.h"

namespace Game::Core {

/// Starts a group of services, which it does not own. It is itself initialisable, so groups nest.
/// Whoever calls `Init` keeps it until it has reported.
class ServiceInitializer : public IInitializableService {
 protected:
  bool IsQueued(IInitializableService& service) const;
  /// Starts the member, whose first report goes to one of the two hooks below.
  void Launch(IInitializableService& service);

  virtual void OnServiceCompleted() = 0;
  virtual void OnServiceFailed() = 0;

  std::vector<Engine::Handle<IInitializableService>> _queue;

 private:
  void HandleCompletion(IInitializableService& service);
  void HandleError(IInitializableService& service);
  void StopListening(IInitializableService& service);
};

/// Starts its services all at once. It completes when all have, or reports the first error and
/// leaves the others running.
class ServiceParallelInitializer : public ServiceInitializer {
 public:
  /// A service that is already waiting is ignored. Adding during a run is an exception.
  void Add(IInitializableService& service);
  void Init() override;

 private:
  void OnServiceCompleted() override;
  void OnServiceFailed() override;

  int _initialized = 0;  ///< Services that have been started and have not reported yet.
  bool _err = false;
};

/// Starts its services one after another, and gives up on the rest at the first error.
class ServiceQueueInitializer : public ServiceInitializer {
 public:
  /// Adding a service that is already waiting, or adding during a run, is an exception.
  void Add(IInitializableService& service);
  void Init() override;

 private:
  void OnServiceCompleted() override { StartNext(); }
  void OnServiceFailed() override { Finish(OnErrorEvent); }
  void StartNext();
  void Finish(const Engine::Event<IInitializableService&>& outcome);

  bool _initialized = false;  ///< A run is in progress.
};

}  // namespace Game::Core
