/*
 * Holds the hooks of each phase, the pause event and the wake-up request in one global, so they
 * last as long as the other globals.
 */
#include "engine/core/frame.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine::Frame {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();
// Indexed by the value of `Phase`, so the order must match the enum; its size also sets how many
// events there are.
constexpr std::array PHASE_NAMES{"Input",  "Tasks",   "Animation",
                                 "Layout", "Drawing", "End of frame"};

struct Hooks {
  std::array<Event<>, PHASE_NAMES.size()> phases;
  Event<bool> pause;
  double wakeUp = NEVER;
  std::uint64_t begun = 0;
};

}  // namespace

Event<>& On(Phase phase) { return Global<Hooks>().phases.at(static_cast<std::size_t>(phase)); }

void Run(Phase phase) {
  // Every frame, paused or not, begins with its input.
  if (phase == Phase::Input) ++Global<Hooks>().begun;
  const std::string_view name = PHASE_NAMES.at(static_cast<std::size_t>(phase));
  for (const auto& handler : On(phase).Snapshot()) Guarded(name, handler);
}

std::uint64_t Begun() { return Global<Hooks>().begun; }

Event<bool>& OnPause() { return Global<Hooks>().pause; }

void WakeWithin(double seconds) {
  auto& wakeUp = Global<Hooks>().wakeUp;
  // The present value is the upper limit, so the earliest request wins: 0.5 and then 0.02 leaves
  // 0.02, and a later 0.3 changes nothing. A negative request becomes 0.
  wakeUp = std::clamp(seconds, 0.0, wakeUp);
}

double TakeWakeUp() { return std::exchange(Global<Hooks>().wakeUp, NEVER); }

}  // namespace Engine::Frame
