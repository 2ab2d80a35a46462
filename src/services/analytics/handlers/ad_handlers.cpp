/*
 * Turns the ad service's callbacks into analytics events. Both handlers wait for the analytics
 * service to complete before they subscribe to the ad service, and both keep plain pointers to the
 * two services, which must therefore outlive their use. AdHandler goes through the shared
 * WatchAdViewsAndClicks, while AdSystemHandler subscribes by itself.
 */
#include "services/analytics/handlers/ad_handlers.h"

namespace Game::Core::Service::Analytics {

void WatchAdViewsAndClicks(
    IAdService& adService, const Engine::Tracked& owner,
    const Engine::Handler<AdEvent::AdEventType, AdEvent::AdType, const std::string&>& report) {
  using enum AdEvent::AdEventType;
  using enum AdEvent::AdType;
  const auto watch = [&](auto& event, AdEvent::AdEventType eventType, AdEvent::AdType adType) {
    // Copies report, although it is a reference here: the caller may pass a temporary, as
    // AdHandler::Init does, and the callback runs long after this function has returned. The
    // trailing pack lets the same lambda serve events that pass more than the unit's id.
    event.Add(&owner, [=](const std::string& adUnitId, const auto&... /*reward*/) {
      report(eventType, adType, adUnitId);
    });
  };
  watch(adService.onBannerAdLoaded, View, Banner);
  watch(adService.OnInterstitialAdShowSucceeded, View, Interstitial);
  watch(adService.OnRewardedVideoAdRewardedEvent, View, Rewarded);
  watch(adService.onBannerAdClicked, Click, Banner);
  watch(adService.OnInterstitialAdClicked, Click, Interstitial);
  watch(adService.OnRewardedVideoAdClickedEvent, Click, Rewarded);
}

AdHandler::AdHandler(IAnalyticsService& analyticsService, IAdService& adService)
    : _analyticsService(&analyticsService), _adService(&adService) {
  analyticsService.OnCompletedEvent.Add(this, [this](IInitializableService&) { Init(); });
}

void AdHandler::Init() { WatchAdViewsAndClicks(*_adService, *this, {this, &AdHandler::Send}); }

void AdHandler::Send(AdEvent::AdEventType eventType, AdEvent::AdType adType,
                     const std::string& adUnitId) {
  _analyticsService->SendEvent(AdEvent(eventType, adType, adUnitId));
}

AdSystemHandler::AdSystemHandler(IAnalyticsService& analyticsService, IAdService& adService)
    : _analyticsService(&analyticsService), _adService(&adService) {
  analyticsService.OnCompletedEvent.Add(this, [this](IInitializableService&) { Init(); });
}

void AdSystemHandler::Init() {
  const auto report = [this](auto& event, const char* type) {
    // The default arguments let one lambda fit events that pass nothing, an id, or an id and an
    // error code. An event without arguments is reported with an empty id and code 0. Keeping type
    // as a bare pointer works because the callers below pass string literals.
    event.Add(this, [this, type](const std::string& adUnitId = "", int errorCode = 0) {
      _analyticsService->SendEvent(AdSystemEvent(type, adUnitId, errorCode));
    });
  };
  // These names are sent as the value of custom_1_string, so changing one changes the reported
  // data.
  report(_adService->OnAdPlayBegin, "ad_play_begin");
  report(_adService->OnAdPlayEnd, "ad_play_end");
  report(_adService->onBannerShow, "banner_show");
  report(_adService->onBannerHide, "banner_hide");
  report(_adService->onBannerAdLoadFailed, "banner_load_failed");
  report(_adService->OnInterstitialAdReady, "interstitial_ready");
  report(_adService->OnInterstitialAdShowFailed, "interstitial_ad_show_failed");
  report(_adService->OnInterstitialAdLoadFailed, "interstitial_load_failed");
  report(_adService->OnRewardedAdLoadFailed, "rewarded_load_failed");
  report(_adService->OnRewardedAdShowFailed, "rewarded_failed_to_display");
}

}  // namespace Game::Core::Service::Analytics
