#pragma once

#include "engine/core/handle.h"

namespace Game::Core {

/// What the runtime service advances every frame, until it has completed or is destroyed.
class IRuntimeClient : public virtual Engine::Tracked {
 public:
  IRuntimeClient() = default;
  IRuntimeClient(const IRuntimeClient&) = delete;
  IRuntimeClient& operator=(const IRuntimeClient&) = delete;
  virtual ~IRuntimeClient() = default;

  /// `deltaTime` is in seconds, and already multiplied.
  virtual void UpdateTime(float deltaTime) = 0;
  virtual bool Completed() const = 0;
};

}  // namespace Game::Core
