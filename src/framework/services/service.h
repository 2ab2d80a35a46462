#pragma once

#include "engine/core/event.h"

namespace Game::Core {

/// Marks what the `ServiceLocator` can keep. A handler that a service owns stops with it.
class IService : public virtual Engine::Tracked {
 public:
  IService() = default;
  IService(const IService&) = delete;
  IService& operator=(const IService&) = delete;
  virtual ~IService() = default;
};

/// A service whose start-up takes time. It ends by raising one of its two events with itself,
/// possibly before `Init` returns.
class IInitializableService : public virtual IService {
 public:
  Engine::Event<IInitializableService&> OnCompletedEvent;
  Engine::Event<IInitializableService&> OnErrorEvent;

  virtual void Init() = 0;
};

}  // namespace Game::Core
