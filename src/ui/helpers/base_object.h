#pragma once

#include "engine/scene/component.h"

namespace Veldra::Core {

/// A base for the game's components that adds nothing to the engine's.
class BaseObject : public Engine::Component {};

}  // namespace Veldra::Core
