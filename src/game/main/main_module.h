#pragma once

#include <string>
#include <vector>

#include "content/assets/asset.h"
#include "framework/modules/module.h"
#include "game/scene_management/scene_controller.h"

namespace Veldra::Module::Main {

/// The game's one application module. Activating it boots the main scene and runs the game data's
/// start action; it counts as active when that has reported back.
class MainModule : public ::Game::Core::ModuleBase {
 public:
  static constexpr const char* SCENE_NAME = "MainScene";

  MainModule();

  std::string SceneName() const override { return SCENE_NAME; }
  SceneManagement::SceneController* SceneController() const { return _sceneController.Get(); }
  void Activate() override;

 private:
  void LoadResources(bool sceneLoad) override;

  Engine::Handle<SceneManagement::SceneController> _sceneController;
  /// What must be loaded before the scene is.
  std::vector<::Game::Data::Assets::Asset*> _assets;
};

}  // namespace Veldra::Module::Main
