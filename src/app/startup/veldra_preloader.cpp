/*
 * Drives start-up from the scene's lifecycle calls. OnCreated queues the SDK initialisers and
 * subscribes to their completion, the first OnUpdate starts the queue, and the second adds the
 * progress bar. Once the services are done the application is built and initialised, and its
 * events lead to Start or to Fail. Any of this may finish inside the call that began it, so
 * handlers are added beforehand and _progress may still be null.
 */
#include "app/startup/veldra_preloader.h"

#include <optional>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "framework/modules/milestones.h"
#include "framework/services/service_locator.h"
#include "game/main/main_module.h"
#include "game/scenes/preloader_scene.h"
#include "services/sdk/sdk_initializers.h"
#include "services/tracking/track_factory.h"

namespace Veldra::Core::App::Preloader {

namespace Framework = ::Game::Core;
namespace Analytics = Framework::Service::Analytics;
namespace Sdk = Framework::App::Preloader::Service;
using Framework::TrackMilestone;

void PreloaderMain::OnCreated() {
  // With the mark already set the preloader turns itself off, so the initialisers are not queued
  // again.
  if (PreloaderComplete()) {
    SetEnabled(false);
    return;
  }
  MarkComplete();
  AddInitializer<Sdk::FirebaseInitializingService>();
  AddInitializer<Sdk::FacebookInitializingService>();
  AddInitializer<Sdk::MaxMediationInitializingService>();
  AddInitializer<Framework::Service::Tenjin::TenjinInitializingService>();

  auto tracking = Analytics::TrackFactory::CreateTrackAnalytics();
  // Has to precede the registration, which moves the pointer away and leaves it empty.
  tracking->Init();
  Framework::ServiceLocator::Instance().RegisterService<Analytics::ITrackAnalyticsService>(
      std::move(tracking));
  TrackMilestone("app_started");
  serviceInitializer.OnCompletedEvent.Add(this, &PreloaderMain::OnServicesInited);
}

void PreloaderMain::OnUpdate() {
  // Each exchange gives the old flag and sets it, so each branch runs at most once: frame one
  // initialises, frame two shows the bar, later frames do nothing.
  if (!std::exchange(_firstFrame, true)) {
    TrackMilestone("app_first_frame");
    // Before the frame is drawn: each round of reading that start-up does takes a frame.
    Initialize();
  } else if (!std::exchange(_progressStarted, true)) {
    StartProgress();
  }
}

void PreloaderMain::Initialize() {
  try {
    // If the services finish at once, OnServicesInited runs inside this call, and exceptions from
    // building the application are caught here too.
    serviceInitializer.Init();
  } catch (const std::exception&) {
    _progressStarted = true;  // There is no progress to show.
    Fail(StartUpFailure::Program);
    throw;  // The loop logs it.
  }
}

void PreloaderMain::StartProgress() {
  auto* view = Engine::Scenes::Instance().FindWithTag(Scenes::PRELOADER_VIEW_TAG);
  if (!view) throw std::runtime_error("Can't load prefab for preloader scene.");
  const auto& screen = view->Require<Framework::App::Preloader::PreloaderScreenSettings>();
  _progress = &view->Add<Framework::App::Preloader::PreloaderProgress>();
  if (screen.PreloaderProgressText) screen.PreloaderProgressText->Object().SetActive(true);
  _progress->StartProgressAnimation(
      ProgressLabel().GetValue(Engine::CurrentSystemLanguage()).value_or(""));
}

void PreloaderMain::OnServicesInited(Framework::IInitializableService& /*services*/) {
  TrackMilestone("preloader_services_inited");
  std::vector<std::unique_ptr<Framework::ModuleBase>> modules;
  modules.push_back(std::make_unique<Module::Main::MainModule>());
  // The application outlives this scene.
  _app = &Engine::Global<std::optional<VeldraApp>>().emplace(std::move(modules));
  _app->OnInitEvent.Add(this, &PreloaderMain::OnGameAppInit);
  _app->OnFailedEvent.Add(this, &PreloaderMain::Fail);
  _app->Init();
}

void PreloaderMain::OnGameAppInit() {
  TrackMilestone("on_game_app_init");
  // Removed before Start, so that a repeated event cannot start the application twice.
  _app->OnInitEvent.Remove(this, &PreloaderMain::OnGameAppInit);
  // A start-up that completes at once gets here before there is a bar.
  if (_progress) _progress->StopProgressAnimation();
  _app->Start();
}

void PreloaderMain::Fail(StartUpFailure failure) {
  // A failure in the first frame comes before the bar exists.
  if (_progress) _progress->StopProgressAnimation();
  OnFailed(failure);
}

}  // namespace Veldra::Core::App::Preloader
