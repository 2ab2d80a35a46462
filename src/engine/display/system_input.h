#pragma once

#include <SDL_events.h>

#include "engine/math/geometry.h"

namespace Engine {

/// Hands a finger, mouse or key event of the system's to `Input`, and ignores any other.
/// `windowSize` is in the units of the event.
void ForwardInput(const SDL_Event& event, Vec2 windowSize);

}  // namespace Engine
