/*
 * Starts the main scene in two steps: Activate initialises the scene controller with the model,
 * then runs the start action, whose callback completes the activation. LoadResources likewise goes
 * on only when the assets have arrived.
 */
#include "game/main/main_module.h"

#include <memory>

#include "content/assets/loading/asset_store.h"
#include "engine/scene/scenes.h"
#include "game/current_game.h"
#include "game/main/main_scene_controller.h"
#include "rules/game/game_actions.h"
#include "rules/game/model.h"

namespace Veldra::Module::Main {

MainModule::MainModule()
    : ModuleBase(::Game::Core::ModuleType::MAIN),
      _sceneController(
          Engine::Scenes::Instance().FindComponent<SceneManagement::SceneController>()) {}

void MainModule::Activate() {
  // The constructor's search may have found nothing, so the controller is looked up again here by
  // its object's name.
  if (!_sceneController) {
    constexpr auto NAME = SceneManagement::Controllers::MainSceneController::OBJECT_NAME;
    _sceneController = &Required(Engine::Scenes::Instance().Find(NAME), NAME)
                            .Require<SceneManagement::SceneController>();
  }
  _sceneController->Init(*_model);

  // The base class is activated from the callback, whatever result the action reports.
  Required(CurrentGameData().StartAction(), "start_action")
      .Invoke("start_action",
              std::make_shared<Data::Common::GameStartActionContext>(_model->User()),
              {this, [this](bool /*available*/) { ModuleBase::Activate(); }});
}

void MainModule::LoadResources(bool sceneLoad) {
  ModuleBase::LoadResources(sceneLoad);
  RequireService<Service::IAssetStore>().LoadAssets(
      _assets, {this, [this, sceneLoad] { OnResourcesLoaded(sceneLoad); }}, nullptr);
}

}  // namespace Veldra::Module::Main
