#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"

namespace Veldra::Core::App {

/// What kept the game from starting.
enum class StartUpFailure { GameData, Profile, Program };

/// Tells the player, on the preloader's screen, why the game could not start and what they can do.
/// Its object is inactive until then.
class StartUpFailureView : public Engine::Component {
 public:
  /// What the view takes the place of.
  Engine::Handle<Engine::SceneObject> progress;
  Engine::Handle<Engine::Text> title;
  Engine::Handle<Engine::Text> message;
  Engine::Handle<Engine::Button> retryButton;
  /// Offered only for a profile that cannot be read.
  Engine::Handle<Engine::Button> startOverButton;

  void Show(StartUpFailure failure);
};

}  // namespace Veldra::Core::App
