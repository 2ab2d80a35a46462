#pragma once

#include <string>

#include "engine/core/handle.h"

namespace Game::Core {

/// Takes note of how far loading has come. The tracking pipeline, a few layers up, implements it.
class IMilestoneTracker : public Engine::Tracked {
 public:
  virtual ~IMilestoneTracker() = default;

  /// Makes this the application's tracker for as long as it lives.
  void Install();

  virtual void TrackLoad(const std::string& id) = 0;
};

/// Tells the application's tracker. Having none is an exception.
void TrackMilestone(const std::string& id);

}  // namespace Game::Core
