#pragma once

#include <cstdint>

#include "engine/core/event.h"

namespace Engine {

/// The points in a frame at which the engine's systems do their work, in order.
enum class Phase {
  Input,    ///< Also runs while the application is paused.
  Tasks,    ///< Finished requests and background work. Also runs while paused.
  Animate,  ///< After the components' updates: routines, tweens.
  Layout,   ///< After the components' late updates.
  Draw,
  EndOfFrame,  ///< Before the objects that were destroyed in this frame go.
};

/// Where the engine's systems join the loop that `Application` runs.
namespace Frame {

Event<>& On(Phase phase);

/// Calls the phase's handlers; an exception from one is logged and the others still run.
void Run(Phase phase);

/// How many frames have begun, paused ones too. It counts up just before a frame's input.
std::uint64_t Begun();

/// Raised with true as the application pauses and false as it resumes, before components hear.
Event<bool>& OnPause();

/// Asks a paused loop, which otherwise sleeps until there is input, to run again within `seconds`.
/// It holds for one sleep, so whoever waits for something asks in every `Phase::Tasks`.
void WakeWithin(double seconds);

/// The shortest time asked for since the last call; infinity if nobody asked.
double TakeWakeUp();

/// How often a paused loop looks in on work that is in flight, in seconds.
inline constexpr double POLL_INTERVAL = 0.02;

}  // namespace Frame
}  // namespace Engine
