#include "app/launch.h"

#include "app/startup/veldra_preloader.h"
#include "data/config/configs_service.h"
#include "data/config/global_settings.h"
#include "data/config/start_up_step.h"
#include "data/user/user_service.h"
#include "engine/core/log.h"
#include "engine/device/memory.h"
#include "engine/scene/scenes.h"
#include "framework/services/service_locator.h"
#include "game/main/main_module.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/preloader_scene.h"
#include "game/scenes/screens.h"

namespace Veldra {
namespace {

using Core::App::StartUpFailure;
using Core::App::StartUpFailureView;
using Core::App::Preloader::PreloaderMain;

/// Whether start-up stopped with new game data from the server, which the next start refuses in
/// favour of the last that worked. Whatever stopped it, that start is tried before the player is
/// offered anything, such as starting over.
bool NewGameDataFailed() {
  const auto* configs = ::Game::Core::ServiceLocator::Instance()
                            .GetService<::Game::Core::Service::Configs::IConfigsService>();
  return configs && configs->IsOnTrial();
}

void BuildStartUp(Engine::SceneObject& root, const Engine::Handler<const Restart&>& restart) {
  auto& failureView = Scenes::BuildPreloaderScene(root);
  failureView.retryButton->Clicked.Add([restart] { restart({}); });
  failureView.startOverButton->Clicked.Add([restart] {
    ::Game::Core::Service::User::UserService::SetProfileAside();
    restart({});
  });

  auto& preloader =
      root.AddChild("Preloader")
          .Add<PreloaderMain>(
              std::vector<std::string>{"en_us", "de_de", "fr_fr", "ru_ru"},
              std::vector<std::string>{"Loading…", "Wird geladen…", "Chargement…", "Загрузка…"});
  preloader.OnFailed.Add(&failureView, [&failureView, restart](StartUpFailure failure) {
    if (NewGameDataFailed()) {
      Engine::Log::Warning("Starting again with the game data that worked before");
      // The same start goes on, with what is left of its time for the network.
      restart({.startBegan = ::Game::Core::Service::StartUpDeadline::Began()});
    } else {
      failureView.Show(failure);
    }
  });
}

}  // namespace

void Launch(const ::Game::Core::Settings::GlobalSettingsDataLocalData& settings,
            const Engine::Handler<const Restart&>& restart, const Restart& carried) {
  Engine::ReturnLargeBlocksToSystem();
  ::Game::Core::Settings::GlobalSettings::Provide(settings);
  ::Game::Core::Service::StartUpDeadline::Carry(carried.startBegan);

  auto& scenes = Engine::Scenes::Instance();
  scenes.Register(PreloaderMain::PRELOADER_SCENE,
                  [restart](Engine::SceneObject& root) { BuildStartUp(root, restart); });
  scenes.Register(Module::Main::MainModule::SCENE_NAME, Scenes::BuildMainScene);
  scenes.Load(PreloaderMain::PRELOADER_SCENE);
  // While the game data loads.
  Scenes::PreloadStartScreen();
}

}  // namespace Veldra
