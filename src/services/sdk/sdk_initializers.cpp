/*
 * Sets the crash, social, ad and attribution SDKs going and reports completion without waiting for
 * their answers. The answers of the crash and ad SDKs land in global state, which the static
 * methods expose as flags and events. The callbacks use that state or the SDK itself, never the
 * initialiser, so they still work once it has gone. A flag is set before its event is raised,
 * because a handler may read the flag at once.
 */
#include "services/sdk/sdk_initializers.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "data/config/global_settings.h"
#include "engine/core/app_info.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/sdk/ad_sdk.h"
#include "engine/sdk/crash_sdk.h"
#include "engine/sdk/social_sdk.h"
#include "services/analytics/analytics_service.h"

namespace Game::Core::App::Preloader::Service {
namespace {

using Engine::Global;

// The two flags mark the two stages: crash lines may go out after the first, analytics events only
// after the second.
struct CrashSdkState {
  bool dependenciesChecked = false;
  bool initialized = false;
  std::string token;
  Engine::Event<> onDependenciesChecked;
  Engine::Event<> onInitialized;
};

struct AdSdkState {
  bool initialized = false;
  // Starts as true, so that whoever asks before the SDK has answered treats consent as needed.
  bool needUserConsent = true;
  Engine::Event<> onInitialized;
};

void ReportScene(const Engine::SceneObject& scene) {
  // Only a scene that is loaded singly becomes the active one.
  const bool isSingle = &scene == &Engine::Scenes::Instance().Active();
  auto& sdk = Engine::ICrashSdk::Current();
  sdk.SetCrashKey("scene", scene.Name());
  sdk.SetCrashKey("scene_mode", isSingle ? "Single" : "Additive");
}

void SetUpCrashSdk(int dependencyStatus) {
  // Throwing here leaves both flags as they were and raises neither event, so lines and events
  // that wait for them stay queued.
  if (dependencyStatus != Engine::ICrashSdk::DEPENDENCIES_AVAILABLE) {
    throw std::runtime_error(
        fmt::format("Could not resolve all Firebase dependencies: {0}", dependencyStatus));
  }
  auto& state = Global<CrashSdkState>();
  // The order matters: FirebaseService empties its crash queue on this event, but only while the
  // flag is true. Raised first, the event would send nothing.
  state.dependenciesChecked = true;
  state.onDependenciesChecked();

  auto& sdk = Engine::ICrashSdk::Current();
  // The user id is set before onInitialized releases the queued analytics events, so that they are
  // sent with the id already in place.
  sdk.SetCrashUserId(FirebaseInitializingService::GetUserId());
  sdk.SetAnalyticsUserId(FirebaseInitializingService::GetUserId());
  sdk.SetCrashKey("persistent_path", Engine::AppInfo::Current().persistentDataPath.string());
  Engine::Scenes::Instance().Loaded.Add(ReportScene);
  // Captures the global state, not an initialiser, and keeps only the latest token.
  sdk.OnPushToken.Add([&state](const std::string& token) { state.token = token; });

  state.initialized = true;
  // Collection is switched on before the event below, whose handlers start logging at once.
  sdk.SetAnalyticsEnabled(true);
  state.onInitialized();
}

void OnAdSdkInitialized(const Engine::AdSdkConfiguration& configuration) {
  auto& state = Global<AdSdkState>();
  // Any state other than Applies, an undecided one included, counts as no consent needed.
  state.needUserConsent = configuration.consentDialogState == Engine::ConsentDialogState::Applies;
  state.initialized = true;
  state.onInitialized();
}

}  // namespace

FirebaseInitializingService::FirebaseInitializingService() {
  // A new initialiser closes the first stage again, so crash lines queue until its own check
  // succeeds. The initialized flag and the token keep their values.
  Global<CrashSdkState>().dependenciesChecked = false;
}

bool FirebaseInitializingService::DependenciesChecked() {
  return Global<CrashSdkState>().dependenciesChecked;
}

Engine::Event<>& FirebaseInitializingService::OnDependenciesChecked() {
  return Global<CrashSdkState>().onDependenciesChecked;
}

bool FirebaseInitializingService::IsFirebaseInitialized() {
  return Global<CrashSdkState>().initialized;
}

Engine::Event<>& FirebaseInitializingService::OnInitialized() {
  return Global<CrashSdkState>().onInitialized;
}

const std::string& FirebaseInitializingService::Token() { return Global<CrashSdkState>().token; }

const std::string& FirebaseInitializingService::GetUserId() {
  return Core::Service::Analytics::AnalyticsService::GetUserId();
}

void FirebaseInitializingService::Init() {
  Engine::ICrashSdk::Current().CheckDependencies(SetUpCrashSdk);
  OnCompletedEvent(*this);
}

void FacebookInitializingService::Init() {
  auto& sdk = Engine::ISocialSdk::Current();
  sdk.Initialize([&sdk] {
    // The callback by itself does not mean success, so the launch is reported only if the SDK says
    // that it is up.
    if (sdk.IsInitialized()) sdk.ActivateApp();
  });
  OnCompletedEvent(*this);
}

bool MaxMediationInitializingService::SdkInitialized() { return Global<AdSdkState>().initialized; }

Engine::Event<>& MaxMediationInitializingService::OnSdkInitializedEvent() {
  return Global<AdSdkState>().onInitialized;
}

bool MaxMediationInitializingService::NeedUserConsent() {
  return Global<AdSdkState>().needUserConsent;
}

void MaxMediationInitializingService::Init() {
  auto& sdk = Engine::IAdSdk::Current();
  sdk.SetKey(Settings::GlobalSettings::DataLocal().adSdkKey);
  // Subscribing before Initialize means that the answer is caught even if it comes during that
  // call.
  sdk.OnInitialized.Add(OnAdSdkInitialized);
  sdk.Initialize();
  OnCompletedEvent(*this);
}

}  // namespace Game::Core::App::Preloader::Service

namespace Game::Core::Service::Tenjin {
namespace {

// The key is looked up in the SDK's data, and the label is what the log shows; the two differ for
// some fields.
struct DeepLinkField {
  const char* key;
  std::string_view label;
  bool isFlag = false;
};

constexpr std::array<DeepLinkField, 6> DEEP_LINK_FIELDS{{
    {.key = "clicked_tenjin_link", .label = "clicked_tenjin_link", .isFlag = true},
    {.key = "is_first_session", .label = "is_first_session", .isFlag = true},
    {.key = "ad_network", .label = "adNetwork"},
    {.key = "campaign_id", .label = "campaignId"},
    {.key = "advertising_id", .label = "advertisingId"},
    {.key = "deferred_deeplink_url", .label = "deferredDeeplink"},
}};

// Reduces a flag to two spellings: "TRUE" gives "true", while "1" or an empty text gives "false".
// The result views a literal, not the lowered copy, so it stays valid after the return.
std::string_view FlagText(std::string_view value) {
  return Engine::ToLower(value) == "true" ? "true" : "false";
}

}  // namespace

void TenjinInitializingService::DeferredDeeplinkCallback(const Engine::AttributionData& data) {
  for (const auto& field : DEEP_LINK_FIELDS) {
    const auto found = data.find(field.key);
    // Fields that the data lacks are left out of the log; the rest appear in the table's order.
    if (found == data.end()) continue;
    const std::string_view value = found->second;
    Engine::Log::Debug("===> DeferredDeeplinkCallback ---> {}: {}", field.label,
                       field.isFlag ? FlagText(value) : value);
  }
}

void TenjinInitializingService::Init() {
  auto& sdk = Engine::IAttributionSdk::Current();
  // The handler is in place before the connection is made, so that an early deep link is not
  // missed.
  sdk.OnDeferredDeepLink.Add(DeferredDeeplinkCallback);
  sdk.Connect(Settings::GlobalSettings::DataLocal().attributionApiKey);
  OnCompletedEvent(*this);
}

}  // namespace Game::Core::Service::Tenjin
