#include "framework/modules/milestones.h"

#include <stdexcept>

#include "engine/core/global.h"

namespace Game::Core {
namespace {

auto& Installed() { return Engine::Global<Engine::Handle<IMilestoneTracker>>(); }

}  // namespace

void IMilestoneTracker::Install() { Installed() = this; }

void TrackMilestone(const std::string& id) {
  if (!Installed()) throw std::logic_error("TrackHandler was not instantiated");
  Installed()->TrackLoad(id);
}

}  // namespace Game::Core
