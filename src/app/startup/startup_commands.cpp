/*
 * Takes the registered services through the stages that lead to a running game. A LateStage puts
 * its work in Run, and Execute turns a standard exception from it into an error event. A stage
 * that has to wait passes a group of services to Await, whose events end in Complete or
 * DispatchError. The order of stages matters: LoginCmd reads the game data that LoadConfigsCmd has
 * put into the model.
 */
#include "app/startup/startup_commands.h"

#include <exception>
#include <memory>

#include "content/bundles/content_service.h"
#include "data/config/configs_service.h"
#include "data/config/locale_service.h"
#include "data/library/library_service.h"
#include "data/user/user_service.h"
#include "engine/core/log.h"
#include "framework/modules/milestones.h"
#include "framework/modules/module_activator.h"
#include "framework/progress/progress_inspector.h"
#include "framework/services/service_locator.h"
#include "rules/game/game_actions.h"
#include "rules/game/game_data.h"
#include "rules/triggers/trigger_service.h"
#include "rules/user/user.h"
#include "services/ads/ad_service_interface.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/notification_service.h"
#include "services/sdk/sdk_wrappers.h"

namespace Game::Core::App {

void InitModulesCmd::Execute() {
  // Two loops, so that each module has the model before the first one is initialised.
  for (auto* module : _modules) module->Connect(_model);
  for (auto* module : _modules) RequireService<IModuleActivator>().InitModule(*module);
  Complete();
}

void LateStage::Execute() {
  // Covers what is thrown while Run is on the stack, including a Complete that happens at once. An
  // exception in a callback that arrives later does not pass through here.
  try {
    Run();
  } catch (const std::exception& error) {
    Engine::Log::Error("{}: {}", Engine::TypeName(typeid(*this)), error.what());
    DispatchError(error.what());
  }
}

void LateStage::Await(IInitializableService& services) {
  // Both handlers are added before Init, as services that finish inside that call would otherwise
  // go unheard.
  services.OnCompletedEvent.Add(this, [this](IInitializableService&) { Complete(); });
  services.OnErrorEvent.Add(this, [this](IInitializableService&) { DispatchError("error"); });
  services.Init();
}

void LoadConfigsCmd::Run() {
  TrackMilestone("load_configs_start");
  auto& profile = RequireService<Core::Service::User::IUserService>();
  // Await's error handler ignores which service failed, so the profile is watched directly for
  // ProfileFailed.
  profile.OnErrorEvent.Add(this, [this](IInitializableService&) { _profileFailed = true; });

  _configuration.Add(RequireService<Core::Service::Configs::IConfigsService>());
  _configuration.Add(RequireService<Core::Service::Locale::ILocaleService>());
  _steps.Add(_configuration);
  _steps.Add(profile);
  _steps.Add(RequireService<Core::Service::ContentService>());
  Await(_steps);
}

void LoadConfigsCmd::Complete() {
  auto* root = Core::Service::Library::FindLibraryObject<Data::StaticObject>(GAME_DATA_ID);
  // A root of another class casts to null, and a null root stays null. Either way the stage ends
  // in an error, so LoginCmd can use Game() without a check.
  _model.SetGame(dynamic_cast<Data::Common::GameData*>(root));
  TrackMilestone("load_configs_end");
  if (_model.Game()) {
    DispatchComplete();
  } else {
    DispatchError("The game data's root object is of the wrong class.");
  }
}

void InitThirdPartyCmd::Run() {
  _services.Add(RequireService<Core::Service::IAdService>());
  _services.Add(RequireService<Core::Service::FacebookService::FacebookService>());
  _services.Add(RequireService<Core::Service::FirebaseService>());
  _services.Add(RequireService<Core::Service::Analytics::IAnalyticsService>());
  Await(_services);
}

void LoginCmd::Run() {
  TrackMilestone("login_cmd_start");
  Data::Required(_model.Game()->LoginAction(), "login_action")
      .Invoke("login_action", std::make_shared<Data::Common::GameLoginActionContext>(_model.User()),
              {this, [this](bool /*available*/) {
                 TrackMilestone("login_cmd_end");
                 Complete();
               }});
}

void StartAppCommand::Run() {
  _model.User().Initialize();
  RequireService<Core::Service::ITriggerService>().Initialize();
  // The game does not wait for notifications.
  _notifications.Add(RequireService<Core::Service::INotificationService>());
  // Bypasses Await, so neither the end nor an error of this queue reaches the stage. The queue is
  // a member because its work may go on after Run returns.
  _notifications.Init();
  Complete();
}

void StartAppCommand::Complete() {
  TrackMilestone("app_ready");
  Util::Progress::ProgressInspectorProvider::PreloaderProgress().Clear();
  DispatchComplete();
}

}  // namespace Game::Core::App
