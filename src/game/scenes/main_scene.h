#pragma once

#include "engine/scene/scene_object.h"

namespace Veldra::Scenes {

/// The scene that the game is played in. It holds only its controller, which builds the sounds and
/// the screens when it boots.
void BuildMainScene(Engine::SceneObject& root);

}  // namespace Veldra::Scenes
