/*
 * Fills the service locator in one synchronous pass and then completes the command. The order
 * follows the references handed along: a service that a later constructor or setter needs is
 * registered first, as the runtime is before the internet service and the ads before the
 * analytics. Several services also receive the model through Connect as soon as they exist. The
 * runtime's Start is the one start call made here; the loading services get theirs in later
 * stages.
 */
#include <memory>
#include <utility>

#include "app/classes/class_list.h"
#include "app/startup/startup_commands.h"
#include "content/assets/loading/asset_store.h"
#include "content/assets/loading/sprite_atlases_service.h"
#include "content/bundles/content_service.h"
#include "content/connectivity/internet_service.h"
#include "data/config/configs_service.h"
#include "data/config/locale_service.h"
#include "data/library/library_service.h"
#include "data/user/user_service.h"
#include "framework/modules/milestones.h"
#include "framework/modules/module_activator.h"
#include "framework/progress/progress_inspector.h"
#include "framework/random/random_service.h"
#include "framework/runtime/runtime_service.h"
#include "framework/services/service_locator.h"
#include "framework/time/time_service.h"
#include "rules/actions/action_call_service.h"
#include "rules/triggers/scheduled_condition_service.h"
#include "rules/triggers/trigger_service.h"
#include "services/ads/max_mediation_service.h"
#include "services/analytics/analytics_factory.h"
#include "services/notifications/notification_service.h"
#include "services/sdk/sdk_wrappers.h"

namespace Game::Core::App {
namespace {

// The service is filed under Key, so lookups must ask for that type: the ads are found as
// IAdService, not as MaxMediationService. With a single template argument the class is its own
// key. The result is typed as Implementation, so callers can go on to use members of the concrete
// class.
template <class Key, class Implementation = Key, class... Args>
Implementation& Register(Args&&... args) {
  return ServiceLocator::Instance().RegisterService<Key>(
      std::make_unique<Implementation>(std::forward<Args>(args)...));
}

}  // namespace

void InitServicesCmd::Execute() {
  namespace Service = Core::Service;
  namespace Analytics = Service::Analytics;

  TrackMilestone("init_services_start");
  // Comes from the same accessor on which StartAppCommand::Complete later calls Clear.
  auto* progress = &Util::Progress::ProgressInspectorProvider::PreloaderProgress();

  Register<Service::IActionCallService, Service::ActionCallService>();
  Register<Service::ITriggerService, Service::TriggerService>().Connect(_model);
  Register<Service::IScheduleConditionService, Service::ScheduledConditionService>().Connect(
      _model);
  Register<Service::Library::ILibraryService, Service::Library::LibraryNodeService>();
  // LoadConfigsCmd::Complete looks the root object up by this same id.
  Register<Service::Configs::IConfigsService, Service::Configs::ConfigsService>(
      Data::GeneratedBasicClasses(), progress)
      .RequireObject(GAME_DATA_ID);
  Register<Service::Locale::ILocaleService, Service::Locale::LocaleService>(progress);
  Register<Service::User::IUserService, Service::User::UserService>();

  auto& activator = Register<IModuleActivator, ModuleActivator>();
  auto& runtime = Register<IRuntimeService, RuntimeService>();
  runtime.RegisterClient(activator);
  runtime.Start();
  runtime.RegisterClient(Register<ITimeService, TimeService>());

  Register<Service::IInternetService, Service::InternetService>(runtime);
  auto& content = Register<Service::ContentService>();
  Register<Service::IAssetStore, Service::AssetStore>();
  Register<Service::SpriteAtlasesService>();

  auto& ads = Register<Service::IAdService, Service::MaxMediationService>();
  ads.Connect(_model);
  auto& crashReports = Register<Service::FirebaseService>();
  crashReports.Connect(_model);
  // The content service is created before the crash reports, so it gets them through a setter and
  // not in its constructor.
  content.SetCrashLog(crashReports);
  // The factory picks the concrete class, so Register, which must be told it, cannot be used.
  auto& analytics = ServiceLocator::Instance().RegisterService<Analytics::IAnalyticsService>(
      Analytics::AnalyticsFactory::CreateAnalyticsService(runtime, ads));
  Register<Service::FacebookService::FacebookService>().Connect(_model);
  Register<Service::INotificationService, Service::NotificationService>(runtime, analytics, _model);
  Register<Service::Random::IRandomService, Service::Random::RandomService>();

  // Must stay last, as the later stages look up the services registered above.
  Complete();
}

}  // namespace Game::Core::App
