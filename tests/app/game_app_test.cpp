/*
 * Starts the application with one small probe module and checks the milestones, the logged errors,
 * the registered services and the order of ticks. Launch puts the parts together: its recorder and
 * its handlers for the ready and failed events write to one list, whose last entry tells StartUp
 * when to stop. The first test varies the configuration files and compares that list. The second
 * blocks each service key in turn, then starts up undisturbed and compares the ticks of module and
 * clock.
 */
#include "app/startup/game_app.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "content/assets/loading/asset_store.h"
#include "content/assets/loading/sprite_atlases_service.h"
#include "content/bundles/content_service.h"
#include "content/connectivity/internet_service.h"
#include "data/config/configs_service.h"
#include "data/config/global_settings.h"
#include "data/config/locale_service.h"
#include "data/library/library_service.h"
#include "data/user/user_service.h"
#include "engine/core/global.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "framework/modules/milestones.h"
#include "framework/modules/module_activator.h"
#include "framework/random/random_service.h"
#include "framework/runtime/runtime_service.h"
#include "framework/services/service_locator.h"
#include "framework/time/time_service.h"
#include "rules/actions/action_call_service.h"
#include "rules/game/game_data.h"
#include "rules/game/model.h"
#include "rules/triggers/scheduled_condition_service.h"
#include "rules/triggers/trigger_service.h"
#include "services/ads/ad_service_interface.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/notification_service.h"
#include "services/sdk/sdk_wrappers.h"
#include "support/edited_assets.h"
#include "support/log_capture.h"
#include "support/test_app.h"

namespace Game::Core::App {
namespace {

namespace fs = std::filesystem;
using Testing::EditedAssets;
using testing::ElementsAreArray;

/// Notes the milestones, and what the application tells the game layer, in one list.
class Recorder : public IMilestoneTracker {
 public:
  void TrackLoad(const std::string& id) override { said.push_back(id); }

  std::vector<std::string> said;
};

/// A main module whose resources are ready at once and whose scene is empty. It counts its ticks.
class ProbeModule : public ModuleBase {
 public:
  static constexpr const char* SCENE = "ProbeScene";

  ProbeModule() : ModuleBase(ModuleType::MAIN) {}
  std::string SceneName() const override { return SCENE; }
  void UpdateTime(float /*deltaTime*/) override { ++ticks; }

  int ticks = 0;

 protected:
  void LoadResources(bool sceneLoad) override { OnResourcesLoaded(sceneLoad); }
};

class ProbeApp : public GameApp {
 public:
  using GameApp::GameApp;

 protected:
  // Matches the type that ProbeModule gives its base, the one module that Launch hands over.
  ModuleType GetStartupModule() const override { return ModuleType::MAIN; }
};

/// An application on a clock of its own, with the probe for its module and a game layer that
/// starts it as soon as it is ready.
class Launch {
 public:
  explicit Launch(const fs::path& assets = Engine::DefaultAssetsPath()) : _app(assets) {
    // Installed before the game is built, so that the first milestone of Init is already caught.
    _recorder.Install();
    Settings::GlobalSettings::Provide(Settings::GlobalSettings::Load(assets));
    Engine::Scenes::Instance().Register(ProbeModule::SCENE, [](Engine::SceneObject&) {});

    auto module = std::make_unique<ProbeModule>();
    // Kept for the checks, while the application takes ownership with the vector below. The
    // pointer is good only as long as the application keeps the module.
    _module = module.get();
    std::vector<std::unique_ptr<ModuleBase>> modules;
    modules.push_back(std::move(module));
    // Like the game's application, it ends with the engine's.
    _game = &Engine::Global<std::optional<ProbeApp>>().emplace(std::move(modules));
    _game->OnInitEvent.Add([this] {
      // Noted before Start is called, which puts "(ready)" ahead of "app_start" in the list.
      Said().emplace_back("(ready)");
      _game->Start();
    });
    // The argument is ignored, since the tests read the reason for a failure from the log.
    _game->OnFailedEvent.Add([this](auto) { Said().emplace_back("(failed)"); });
  }

  ProbeApp& Game() const { return *_game; }
  const ProbeModule& Module() const { return *_module; }
  Testing::TestApp& App() { return _app; }
  std::vector<std::string>& Said() { return _recorder.said; }

  /// Runs start-up until the module's scene has loaded or a stage has failed.
  void StartUp() {
    _game->Init();
    // Reading the last entry needs a list that is not empty, so Init must have noted a milestone
    // before the first check. A failed ASSERT leaves only this method, and the calling test goes
    // on to its own checks.
    ASSERT_TRUE(_app.RunUntil(
        [this] { return Said().back() == "load_scene_end" || Said().back() == "(failed)"; }));
  }

 private:
  // Declared first, so it is built before the recorder and destroyed after it.
  Testing::TestApp _app;
  Recorder _recorder;
  ProbeModule* _module = nullptr;
  ProbeApp* _game = nullptr;
};

/// A whole start-up, with the moment at which the application reports itself ready.
const std::vector<std::string> READY{
    "game_app_init_start", "init_services_start", "load_configs_start",
    "load_configs_end",    "login_cmd_start",     "login_cmd_end",
    "app_ready",           "game_app_on_init",    "(ready)",
    "app_start",           "on_load_scene_start", "load_scene_end"};

TEST(GameAppTest, StartsUpWhetherOrNotTheLoginIsAvailableAndStopsWithoutItsGameData) {
  const struct {
    const char* name;
    std::function<void(const EditedAssets&)> edit;
    std::vector<std::string> said;
    std::vector<std::string> errors;
    // True only for the shipped files: the second case keeps the login action from marking the
    // player as new, and the third has no usable game to ask.
    bool newPlayer;
  } cases[] = {
      {"shipped", [](const EditedAssets&) {}, READY, {}, true},
      {"login unavailable",
       [](const EditedAssets& assets) {
         // Gives the login action a condition that is false. The milestones stay the same,
         // "login_cmd_end" included, so only the missing mark of a new player tells this case from
         // the first.
         assets.Replace("Config/game.xml", "<game_login_action>",
                        "<game_login_action><available><condition_false/></available>");
       },
       READY,
       {},
       false},
      {"game of another class",
       [](const EditedAssets& assets) {
         assets.Replace("Config/settings.xml", "<file>game.xml</file>", "<file>other.xml</file>");
         for (const char* file :
              {"play", "packs", "levels", "options", "prompts", "ads", "reminders"}) {
           assets.Replace("Config/settings.xml", std::string("<file>") + file + ".xml</file>", "");
         }
         // The object keeps the id "game" but is a preset_bonus_list. The configs therefore load
         // to their end, and the failure comes only after "load_configs_end".
         Engine::WriteFile(assets / "Config/other.xml",
                           R"(<root><preset_bonus_list id="game"/></root>)");
       },
       {"game_app_init_start", "init_services_start", "load_configs_start", "load_configs_end",
        "(failed)"},
       {"Start-up stopped: The game data's root object is of the wrong class."},
       false},
  };

  for (const auto& given : cases) {
    SCOPED_TRACE(given.name);
    // Assets, log and launch are destroyed in reverse order, so the launch ends while its files
    // and the log capture still exist. The capture is also in place before the launch is built.
    const EditedAssets assets;
    given.edit(assets);
    const Testing::LogCapture log;
    Launch launch(assets.Path());

    launch.StartUp();

    EXPECT_THAT(launch.Said(), ElementsAreArray(given.said));
    EXPECT_THAT(log.Errors(), ElementsAreArray(given.errors));
    auto& model = Model::Model::Instance();
    // The game is tested first because a failed start-up can leave the model without one. The
    // result is then false, as it is for a player who is not new.
    EXPECT_EQ(model.Game() && model.Game()->IsNewUser().GetValue(model.User()), given.newPlayer);
    // The module must be active exactly in the cases that expect no error.
    EXPECT_EQ(launch.Module().IsActive(), given.errors.empty());
  }
}

/// A key of the registry, and whether it holds a service.
struct Key {
  const char* name;
  std::type_index type;
  // A plain function pointer, so that keys of different service types fit in one array; a lambda
  // without captures converts to it.
  bool (*registered)();
};

// Ties a service type to the two forms the test needs: a type index, to occupy the key at run
// time, and a check that asks the registry with the static type.
template <class Type>
Key KeyOf(const char* name) {
  return {name, typeid(Type),
          [] { return ServiceLocator::Instance().GetService<Type>() != nullptr; }};
}

// Occupies a key without being the service that belongs there.
class Taken : public IService {};

TEST(GameAppTest, RegistersTheServicesInOrderAndTicksTheActivatorBeforeTheClock) {
  namespace Service = Core::Service;
  // The order here is the order in which Init is expected to register. A service that is added,
  // removed or moved there needs the same change in this list, or the rounds below fail.
  const std::array keys{
      KeyOf<Service::IActionCallService>("IActionCallService"),
      KeyOf<Service::ITriggerService>("ITriggerService"),
      KeyOf<Service::IScheduleConditionService>("IScheduleConditionService"),
      KeyOf<Service::Library::ILibraryService>("ILibraryService"),
      KeyOf<Service::Configs::IConfigsService>("IConfigsService"),
      KeyOf<Service::Locale::ILocaleService>("ILocaleService"),
      KeyOf<Service::User::IUserService>("IUserService"),
      KeyOf<IModuleActivator>("IModuleActivator"),
      KeyOf<IRuntimeService>("IRuntimeService"),
      KeyOf<ITimeService>("ITimeService"),
      KeyOf<Service::IInternetService>("IInternetService"),
      KeyOf<Service::ContentService>("ContentService"),
      KeyOf<Service::IAssetStore>("IAssetStore"),
      KeyOf<Service::SpriteAtlasesService>("SpriteAtlasesService"),
      KeyOf<Service::IAdService>("IAdService"),
      KeyOf<Service::FirebaseService>("FirebaseService"),
      KeyOf<Service::Analytics::IAnalyticsService>("IAnalyticsService"),
      KeyOf<Service::FacebookService::FacebookService>("FacebookService"),
      KeyOf<Service::INotificationService>("INotificationService"),
      KeyOf<Service::Random::IRandomService>("IRandomService"),
  };

  // A key that is taken stops the registrations there: those before it are made, the rest not.
  for (std::size_t taken = 0; taken < keys.size(); ++taken) {
    SCOPED_TRACE(keys.at(taken).name);
    // Each round needs a registry without the services of the round before, which would stop Init
    // at the first key.
    Launch launch;
    ServiceLocator::Instance().RegisterService(keys.at(taken).type, std::make_unique<Taken>());

    EXPECT_THAT([&] { launch.Game().Init(); },
                testing::ThrowsMessage<std::logic_error>("Type is already registered!"));
    for (std::size_t key = 0; key < keys.size(); ++key) {
      // This key holds the Taken object, so it says nothing about what the application registered.
      if (key == taken) continue;
      // With taken = 3, keys 0 to 2 must hold a service and keys 4 to 19 must not.
      EXPECT_EQ(keys.at(key).registered(), key < taken) << keys.at(key).name;
    }
  }

  Launch launch;
  launch.StartUp();
  ASSERT_TRUE(launch.Module().IsActive());
  auto& time = RequireService<ITimeService>();
  // Stays at -1 until the callback has run, which is what the loop below waits for.
  int ticksWhenTheClockCame = -1;
  time.AddCallback([&] { ticksWhenTheClockCame = launch.Module().ticks; },
                   static_cast<std::uint32_t>(time.GetCurrentTime()));
  // Gives up after 120 frames. Otherwise it stops with the very frame in which the callback ran,
  // as a further step would raise the module's count past the one noted.
  for (int frame = 0; frame < 2 * 60 && ticksWhenTheClockCame < 0; ++frame) launch.App().Step();

  EXPECT_GT(ticksWhenTheClockCame, 0);
  // If the module is ticked first, the callback sees the count of its own frame: it notes 5 and
  // the frame ends with 5. With the clock first it would note 4, and the frame would still end
  // with 5.
  EXPECT_EQ(ticksWhenTheClockCame, launch.Module().ticks) << "The module was ticked first";
}

}  // namespace
}  // namespace Game::Core::App
