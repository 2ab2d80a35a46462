/*
 * Starts the campaign SDK and then feeds it ad views, ad clicks and push tokens. Ad events pass
 * from the ad service through TrackAd straight to the SDK. Tokens come from the crash SDK, so
 * UpdateTime polls until that one is set up and then subscribes once.
 */
#include "services/sdk/campaign_services.h"

#include <stdexcept>

#include "data/config/global_settings.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/sdk/attribution_sdks.h"
#include "engine/sdk/crash_sdk.h"
#include "framework/runtime/runtime_service.h"
#include "framework/services/service_locator.h"
#include "services/analytics/handlers/ad_handlers.h"
#include "services/sdk/sdk_initializers.h"

namespace Game::Core::Service {
namespace {

using Analytics::AdEvent;
using App::Preloader::Service::FirebaseInitializingService;
using Engine::ICampaignSdk;

constexpr const char* CALLBACKS_OBJECT = "AppsFlyerTrackerCallbacks";
constexpr const char* AD_TYPE_KEY = "af_adrev_ad_type";

// Throws if the scene lacks the object. Init calls this while it gathers the arguments of
// Initialize, so the SDK is then neither initialised nor started, and completion is not reported.
Engine::CampaignCallbacks& FindCallbacks() {
  const auto* object = Engine::Scenes::Instance().Find(CALLBACKS_OBJECT);
  if (!object) throw std::runtime_error(fmt::format("The scene has no {}.", CALLBACKS_OBJECT));
  return object->Require<Engine::CampaignCallbacks>();
}

}  // namespace

void AppsFlyerInitializingService::AppsFlyerInitializingService::Init() {
  auto& sdk = ICampaignSdk::Current();
  sdk.SetUserId(FirebaseInitializingService::GetUserId());
  sdk.Initialize(Settings::GlobalSettings::DataLocal().appsFlyerDevKey, FindCallbacks());
  sdk.Start();
  OnCompletedEvent(*this);
}

namespace AppsFlyerService {
namespace {

void TrackAd(AdEvent::AdEventType eventType, AdEvent::AdType adType,
             const std::string& /*adUnitId*/) {
  // Whatever is not a view is reported as a click, so a new kind of ad event would need its own
  // branch here.
  if (eventType == AdEvent::AdEventType::View) {
    AppsFlyerService::trackAdViewEvent(AdEvent::TypeToString(adType));
  } else {
    AppsFlyerService::trackAdClickEvent(AdEvent::TypeToString(adType));
  }
}

}  // namespace

AppsFlyerService::AppsFlyerService() {
  const auto& services = ServiceLocator::Instance();
  Analytics::WatchAdViewsAndClicks(services.RequireService<IAdService>(), *this, TrackAd);
  // Registration is what gets UpdateTime called, and with it the token subscription made.
  services.RequireService<IRuntimeService>().RegisterClient(*this);
}

void AppsFlyerService::trackAdViewEvent(const std::string& adType) {
  ICampaignSdk::Current().SendEvent("af_ad_view", {{AD_TYPE_KEY, adType}});
}

void AppsFlyerService::trackAdClickEvent(const std::string& adType) {
  ICampaignSdk::Current().SendEvent("af_ad_click", {{AD_TYPE_KEY, adType}});
}

void AppsFlyerService::UpdateTime(float /*deltaTime*/) {
  // The completed flag keeps later updates from subscribing a second time, which could hand over
  // each token twice.
  if (_completed || !FirebaseInitializingService::IsFirebaseInitialized()) return;
  Engine::ICrashSdk::Current().OnPushToken.Add(this, OnTokenReceived);
  _completed = true;
}

void AppsFlyerService::OnTokenReceived(const std::string& token) {
  ICampaignSdk::Current().SetUninstallToken(token);
}

}  // namespace AppsFlyerService
}  // namespace Game::Core::Service
