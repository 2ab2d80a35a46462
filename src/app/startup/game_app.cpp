/*
 * Takes the game from launch to its first active module. `Init` runs the stages as a queue of
 * commands; when they are done, `OnGameInit` has the start-up module prepared, and `OnInitEvent`
 * tells the owner that `Start` may activate it. `Start` must wait for that event, because
 * `_moduleActivator` is set only in `OnGameInit`.
 */
#include "app/startup/game_app.h"

#include <string>

#include "app/startup/startup_commands.h"
#include "data/config/configs_service.h"
#include "data/user/save_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/modules/milestones.h"
#include "framework/runtime/runtime_component.h"
#include "framework/services/service_locator.h"

namespace Game::Core::App {

using Veldra::Core::App::StartUpFailure;

void GameApp::Init() {
  TrackMilestone("game_app_init_start");
  auto& model = Model::Model::Instance();
  std::vector<ModuleBase*> modules;
  modules.reserve(_modules.size());
  // The commands get plain pointers, while `_modules` keeps ownership.
  for (const auto& module : _modules) modules.push_back(module.get());

  // Held apart from the list so that the error handler can ask it whether the profile was at
  // fault. A failure in another stage is otherwise reported as `GameData`.
  const auto loadConfigs = std::make_shared<LoadConfigsCmd>(model);
  _startUp = std::make_shared<MacroCommandQueued>(CommandList{
      std::make_shared<InitServicesCmd>(model), std::make_shared<InitModulesCmd>(model, modules),
      loadConfigs, std::make_shared<InitThirdPartyCmd>(model), std::make_shared<LoginCmd>(model),
      std::make_shared<StartAppCommand>(model)});
  // Both handlers are in place before `Execute`, which may run stages to their end before it
  // returns.
  _startUp->OnCompletedEvent.Add(this, &GameApp::OnGameInit);
  _startUp->OnErrorEvent.Add(this, [this, loadConfigs](ICommand&, const std::string& error) {
    Engine::Log::Error("Start-up stopped: {}", error);
    OnFailedEvent(loadConfigs->ProfileFailed() ? StartUpFailure::Profile
                                               : StartUpFailure::GameData);
  });
  _startUp->Execute();
}

void GameApp::Start() {
  TrackMilestone("app_start");
  _moduleActivator->ModuleChanged.Add(this, &GameApp::OnModuleChanged);
  _moduleActivator->ActivateModule(GetStartupModule(), /*showLoading=*/false, nullptr);
}

void GameApp::OnGameInit(ICommand& /*startUp*/) {
  TrackMilestone("game_app_on_init");
  auto& persistent = Engine::Scenes::Instance().Persistent();
  persistent.AddChild("RuntimeGO").Add<RuntimeComponent>();
  persistent.AddChild("SaveManagerGO").Add<Core::Service::User::SaveManager>();

  _moduleActivator = &RequireService<IModuleActivator>();
  _moduleActivator->ModulePrepared.Add(this, &GameApp::OnModulePrepared);
  _moduleActivator->PrepareModule(GetStartupModule(), /*showLoading=*/true, nullptr);
}

void GameApp::OnModulePrepared(ModuleType /*type*/) {
  // Removed at once, so that modules prepared later do not raise `OnInitEvent` again.
  _moduleActivator->ModulePrepared.Remove(this, &GameApp::OnModulePrepared);
  OnInitEvent();
}

void GameApp::OnModuleChanged(ModuleType type, bool active) {
  // Other modules, and the start-up module being switched off, are passed over, and the handler
  // stays until that module is active.
  if (type != GetStartupModule() || !active) return;
  _moduleActivator->ModuleChanged.Remove(this, &GameApp::OnModuleChanged);
  // The game data has carried the game to its start menu, so it is worth keeping.
  RequireService<Core::Service::Configs::IConfigsService>().ConfirmStarted();
}

}  // namespace Game::Core::App
