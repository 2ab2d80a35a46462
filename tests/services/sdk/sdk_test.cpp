/*
 * Starts the SDK initialisers and wrappers on top of local SDKs that write what they are told to
 * the log, then compares the log lines. Init returns before the crash and ad SDKs are ready;
 * stepping the app brings them up, and what was handed over in the meantime is then passed on or
 * dropped. Told moves a mark through the log, so each call yields only the lines since the last
 * one.
 */
#include <gmock/gmock.h>

#include "data/config/global_settings.h"
#include "engine/scene/scenes.h"
#include "engine/sdk/crash_sdk.h"
#include "engine/sdk/installed_sdk.h"
#include "framework/runtime/runtime_service.h"
#include "framework/services/service_initializers.h"
#include "framework/services/service_locator.h"
#include "services/sdk/campaign_services.h"
#include "services/sdk/sdk_initializers.h"
#include "services/sdk/sdk_wrappers.h"
#include "support/fake_ad_service.h"
#include "support/log_capture.h"
#include "support/test_app.h"

namespace Game::Core::Service {
namespace {

using App::Preloader::Service::FacebookInitializingService;
using App::Preloader::Service::FirebaseInitializingService;
using App::Preloader::Service::MaxMediationInitializingService;
using Tenjin::TenjinInitializingService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The local SDKs say in the log what they were told.
class SdksTest : public testing::Test {
 protected:
  SdksTest() {
    Settings::GlobalSettingsDataLocalData settings;
    // One recognisable word for all three keys lets TearDown search the log of every test for any
    // of them.
    settings.attributionApiKey = settings.appsFlyerDevKey = settings.adSdkKey = "SECRET";
    Settings::GlobalSettings::Provide(settings);
  }

  void TearDown() override { EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("SECRET")))); }

  /// What has been logged since the last call.
  std::vector<std::string> Told() {
    // Moves the mark to the current end and returns what lies between, so calling it and ignoring
    // the result discards the lines so far.
    const auto from = std::exchange(_told, std::ssize(log.Lines()));
    return {log.Lines().begin() + from, log.Lines().end()};
  }

  void StartCrashSdk() {
    // The temporary initialiser is gone before the steps that finish the set-up. Told then drops
    // the set-up lines, so tests see only their own.
    FirebaseInitializingService().Init();
    app.Step(2);
    Told();
  }

  Testing::TestApp app;
  Testing::LogCapture log;

 private:
  std::ptrdiff_t _told = 0;
};

TEST_F(SdksTest, TheInitialisersCompleteAtOnceAndTheSdksComeUpAfterTheyHaveGone) {
  int completions = 0;
  int adSdkAnnouncements = 0;
  MaxMediationInitializingService::OnSdkInitializedEvent().Add([&] { ++adSdkAnnouncements; });
  {
    FirebaseInitializingService crash;
    FacebookInitializingService social;
    MaxMediationInitializingService ads;
    TenjinInitializingService attribution;
    ServiceParallelInitializer all;
    // The services are declared before the initialiser that refers to them, so they outlive it
    // when the block ends.
    for (auto* service : std::vector<IInitializableService*>{&crash, &social, &ads, &attribution}) {
      all.Add(*service);
    }
    all.OnCompletedEvent.Add([&](IInitializableService&) { ++completions; });
    all.Init();
  }
  // Completion means that each Init has returned, not that the SDKs are ready: the two checks
  // below are still false, and only attribution has connected.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(FirebaseInitializingService::DependenciesChecked());
  EXPECT_FALSE(MaxMediationInitializingService::SdkInitialized());
  EXPECT_THAT(Told(), ElementsAre("Attribution: connected"));

  // The initialisers no longer exist here, so the rest of the set-up must not lean on them. The
  // state is read through static methods for the same reason.
  app.Step(2);

  EXPECT_TRUE(FirebaseInitializingService::IsFirebaseInitialized());
  EXPECT_TRUE(MaxMediationInitializingService::SdkInitialized());
  EXPECT_TRUE(MaxMediationInitializingService::NeedUserConsent());
  EXPECT_EQ(adSdkAnnouncements, 1);
  const auto& user = FirebaseInitializingService::GetUserId();
  EXPECT_THAT(Told(), ElementsAre("Crash user: " + user, "Analytics user: " + user,
                                  "Crash key: persistent_path = " + app.DataPath().string(),
                                  "Social: app activated"));
}

TEST_F(SdksTest, ACrashReportNamesTheLatestSceneAndHowItWasLoaded) {
  StartCrashSdk();
  auto& scenes = Engine::Scenes::Instance();
  for (const char* name : {"Main", "Popup"}) scenes.Register(name, [](Engine::SceneObject&) {});

  scenes.Load("Main");
  // An additive load leaves "Main" in place, yet the report must name "Popup", the last one
  // loaded.
  scenes.Load("Popup", Engine::LoadSceneMode::Additive);
  app.Step();

  EXPECT_THAT(Told(), ElementsAre("Crash key: scene = Main", "Crash key: scene_mode = Single",
                                  "Crash key: scene = Popup", "Crash key: scene_mode = Additive"));
}

TEST_F(SdksTest, LogLinesWaitForTheDependencyCheckAndEventsForTheWholeSetUp) {
  FirebaseService wrapper;
  FirebaseInitializingService().Init();
  wrapper.SendEvent("first", {{"level", 3}, {"pack", "main"}});
  wrapper.CrashlyticsLog("one");
  wrapper.CrashlyticsLog("two");
  // Runs in the middle of the set-up, when log lines already pass but events do not: "three" is
  // out at once, while "second" has to wait with "first".
  FirebaseInitializingService::OnDependenciesChecked().Add([&] {
    wrapper.SendEvent("second", {});
    wrapper.CrashlyticsLog("three");
    // Takes these lines out of the later comparison. If this handler never ran, they would turn up
    // there and "second" would be missing.
    EXPECT_THAT(Told(), ElementsAre("Crash log: one", "Crash log: two", "Crash log: three"));
  });
  EXPECT_THAT(Told(), IsEmpty());

  app.Step(2);
  wrapper.SendEvent("third", {});

  // Held events come after the user ids have been set, and in the order they were sent.
  EXPECT_THAT(Told(), ElementsAre(HasSubstr("Crash user"), HasSubstr("Analytics user"),
                                  HasSubstr("Crash key"),
                                  R"(Analytics event: first {level: 3, pack: "main"})",
                                  "Analytics event: second {}", "Analytics event: third {}"));
}

TEST_F(SdksTest, AfterAFailedDependencyCheckNothingReachesTheSdk) {
  struct Unusable : Engine::LocalCrashSdk {
    // Keeps the handler without answering, so that the test can report a failure code itself.
    void CheckDependencies(Engine::Handler<int> done) override { answer = std::move(done); }
    Engine::Handler<int> answer;
  };
  const auto& sdk = Engine::InstallSdk<Engine::ICrashSdk>(std::make_unique<Unusable>());
  FirebaseService wrapper;
  FirebaseInitializingService().Init();

  // The error surfaces in whoever calls the handler, with the code 3 in its message.
  EXPECT_THAT([&] { sdk.answer(3); }, testing::ThrowsMessage<std::runtime_error>(
                                          "Could not resolve all Firebase dependencies: 3"));
  wrapper.CrashlyticsLog("line");

  EXPECT_FALSE(FirebaseInitializingService::IsFirebaseInitialized());
  EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(SdksTest, ALogLineThatTheSdkRefusesIsLostQuietly) {
  struct Fussy : Engine::LocalCrashSdk {
    void WriteCrashLog(const std::string& line) override {
      // Refuses one particular line, so the next shows whether the wrapper still works after an
      // exception.
      if (line == "bad") throw std::runtime_error("Refused.");
      LocalCrashSdk::WriteCrashLog(line);
    }
  };
  Engine::InstallSdk<Engine::ICrashSdk>(std::make_unique<Fussy>());
  StartCrashSdk();
  FirebaseService wrapper;

  wrapper.CrashlyticsLog("bad");
  wrapper.CrashlyticsLog("good");

  // The exception stops inside the wrapper: it neither reaches the caller nor leaves a message of
  // its own.
  EXPECT_THAT(Told(), ElementsAre("Crash log: good"));
}

TEST_F(SdksTest, ADeepLinkIsLoggedAsOneLineForEachKnownKey) {
  TenjinInitializingService().Init();
  Told();

  // The lines follow a fixed order, not that of the link. "TRUE" counts as true whatever its case,
  // "yes" counts as false, and an unknown key is passed over.
  Engine::IAttributionSdk::Current().OnDeferredDeepLink({{"ad_network", "posters"},
                                                         {"other", "ignored"},
                                                         {"is_first_session", "yes"},
                                                         {"clicked_tenjin_link", "TRUE"}});

  EXPECT_THAT(Told(), ElementsAre("===> DeferredDeeplinkCallback ---> clicked_tenjin_link: true",
                                  "===> DeferredDeeplinkCallback ---> is_first_session: false",
                                  "===> DeferredDeeplinkCallback ---> adNetwork: posters"));
}

TEST_F(SdksTest, TheCampaignSdkStartsOnlyInASceneThatHasItsCallbacks) {
  AppsFlyerInitializingService::AppsFlyerInitializingService initializer;
  // The scene has no object of that name yet, so Init throws and names what it lacks.
  EXPECT_THAT([&] { initializer.Init(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("AppsFlyerTrackerCallbacks")));
  Told();

  auto& scene = Engine::Scenes::Instance().Active();
  scene.AddChild("AppsFlyerTrackerCallbacks").Add<Engine::CampaignCallbacks>();
  // The same initialiser is used again: a failed Init does not prevent a later one from
  // succeeding.
  initializer.Init();

  EXPECT_THAT(Told(), ElementsAre("Campaign user: " + FirebaseInitializingService::GetUserId(),
                                  "Campaign: initialised", "Campaign: started"));
}

TEST_F(SdksTest, TheCampaignSdkHearsOfAdsAndOfEachPushTokenOnce) {
  auto& services = ServiceLocator::Instance();
  auto& runtime = services.RegisterService<IRuntimeService>(std::make_unique<RuntimeService>());
  auto& ads = services.RegisterService<IAdService>(std::make_unique<Testing::FakeAdService>());
  const AppsFlyerService::AppsFlyerService campaign;
  // The campaign service looks for the crash SDK on updates, and before that SDK has started an
  // update leaves it incomplete.
  runtime.UpdateTime(1);
  EXPECT_FALSE(campaign.Completed());
  StartCrashSdk();
  // Two updates after the set-up: if the second subscribed again, each line below would appear
  // twice.
  runtime.UpdateTime(1);
  runtime.UpdateTime(1);

  ads.OnRewardedVideoAdRewardedEvent("unit", "coins", 1);
  ads.onBannerAdClicked("unit");
  Engine::ICrashSdk::Current().OnPushToken("SECRET token");

  // The token itself is kept out of the log. It contains the word TearDown searches for, so
  // printing it would fail there.
  EXPECT_THAT(Told(), ElementsAre(R"(Campaign event: af_ad_view {af_adrev_ad_type: "rewarded"})",
                                  R"(Campaign event: af_ad_click {af_adrev_ad_type: "banner"})",
                                  "Campaign: uninstall token set"));
  EXPECT_EQ(FirebaseInitializingService::Token(), "SECRET token");
}

}  // namespace
}  // namespace Game::Core::Service
