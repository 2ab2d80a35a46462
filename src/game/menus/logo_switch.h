#pragma once

#include "engine/scene/scene_object.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "game/scene_management/scene_controller.h"

namespace Game::Data::Pictures {
class Levels;
}

namespace Veldra::UI {

/// The start menu's logo area, with room for a bonus pack in the logo's place. It always chooses
/// the logo.
class LogoSwitch : public Engine::Component {
 public:
  using Levels = ::Game::Data::Pictures::Levels;

  Engine::Handle<Engine::SceneObject> logoGroup;
  Engine::Handle<Engine::SceneObject> bonusPackGroup;
  Engine::Handle<Engine::Image> bonusPackImage;
  Engine::Handle<Engine::Button> bonusButton;

  Engine::Event<Levels&> OnLevelsClicked;

  void Init(SceneManagement::SceneController& sceneController);
  void Refresh() const;
  /// The last bonus pack that is open and has levels left, or null.
  static Levels* TryGetLastBonusPack();

 private:
  Levels* _selectedLevelsPack = nullptr;
};

}  // namespace Veldra::UI
