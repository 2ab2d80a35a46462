/*
 * Stands in for an ad service by showing placeholders. Loads are answered through the routines a
 * frame later; a filled full-screen unit then stays in its ready set until a show takes it out.
 * BeginDisplay guards the screen that interstitials and rewarded ads share, and the closing
 * reaction made by ReportTo frees it again. Banners are kept apart in a map and take no part in
 * that.
 */
#include "engine/sdk/local_ad_sdk.h"

#include <utility>

#include "engine/display/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/sdk/installed_sdk.h"

namespace Engine {
namespace {

// Takes the step by value, so that the coroutine keeps it alive across the wait.
Task<> RunInNextFrame(Handler<> step) {
  co_await NextFrame();
  step();
}

}  // namespace

IAdSdk& IAdSdk::Current() { return InstalledSdkOr<IAdSdk, LocalAdSdk>(); }

void LocalAdSdk::Initialize() {
  InNextFrame([this] {
    _initialized = true;
    OnInitialized({.consentDialogState = ConsentDialogState::Applies});
  });
}

float LocalAdSdk::Density() const {
  return Screen::Scale() * AdPlaceholder::DESIGN_UNITS_PER_AD_UNIT;
}

// A repeated id keeps its banner and only reports a load again; an empty one gets no banner and a
// failed load.
void LocalAdSdk::CreateBanner(const std::string& unitId, BannerPosition position) {
  if (!unitId.empty() && !_banners.contains(unitId)) {
    _banners[unitId] =
        &AdPlaceholder::CreateBanner(position, {this, [this, unitId] { Banner.Clicked(unitId); }});
  }
  Load(unitId, Banner);
}

void LocalAdSdk::DestroyBanner(const std::string& unitId) {
  if (const auto banner = _banners.extract(unitId)) banner.mapped()->Destroy();
}

void LocalAdSdk::LoadInterstitial(const std::string& unitId) {
  Load(unitId, Interstitial, [this, unitId] { _readyInterstitials.insert(unitId); });
}

bool LocalAdSdk::IsInterstitialReady(const std::string& unitId) const {
  return _readyInterstitials.contains(unitId);
}

void LocalAdSdk::ShowInterstitial(const std::string& unitId, const std::string& placement) {
  if (!BeginDisplay(unitId, _readyInterstitials, Interstitial)) return;
  AdPlaceholder::ShowInterstitial(placement, ReportTo(Interstitial, unitId));
}

void LocalAdSdk::LoadRewardedAd(const std::string& unitId) {
  Load(unitId, RewardedAd, [this, unitId] { _readyRewardedAds.insert(unitId); });
}

bool LocalAdSdk::IsRewardedAdReady(const std::string& unitId) const {
  return _readyRewardedAds.contains(unitId);
}

void LocalAdSdk::ShowRewardedAd(const std::string& unitId, const std::string& placement) {
  if (!BeginDisplay(unitId, _readyRewardedAds, RewardedAd)) return;
  auto reactions = ReportTo(RewardedAd, unitId);
  reactions.watched = {
      this, [this, unitId] { RewardedAd.Rewarded(unitId, {.label = "placeholder", .amount = 1}); }};
  AdPlaceholder::ShowVideo(placement, reactions);
}

void LocalAdSdk::InNextFrame(Handler<> step) { _routines.Start(RunInNextFrame(std::move(step))); }

void LocalAdSdk::Load(const std::string& unitId, const AdCallbacks& callbacks, Handler<> stock) {
  InNextFrame([unitId, &callbacks, stock = std::move(stock)] {
    if (unitId.empty()) {
      callbacks.LoadFailed(unitId, AdError::NO_FILL);
      return;
    }
    // Stocked before the report, so that a handler of Loaded finds the ad ready and can show it at
    // once.
    stock();
    callbacks.Loaded(unitId);
  });
}

bool LocalAdSdk::BeginDisplay(const std::string& unitId, Units& ready,
                              const FullScreenAdCallbacks& callbacks) {
  // While an ad is up, the test ends before the erase: showing b over a fails, but b stays ready
  // for later.
  if (_displaying || ready.erase(unitId) == 0) {
    InNextFrame([unitId, &callbacks] { callbacks.DisplayFailed(unitId, AdError::NOT_READY); });
    return false;
  }
  // Set now rather than with the report, so that a second show in the same frame is refused.
  _displaying = true;
  InNextFrame([unitId, &callbacks] { callbacks.Displayed(unitId); });
  return true;
}

AdPlaceholder::Reactions LocalAdSdk::ReportTo(const FullScreenAdCallbacks& callbacks,
                                              const std::string& unitId) {
  const auto clicked = [unitId, &callbacks] { callbacks.Clicked(unitId); };
  const auto closed = [this, unitId, &callbacks] {
    // Freed before the report, so that a handler of Hidden can show the next ad.
    _displaying = false;
    callbacks.Hidden(unitId);
  };
  return {.clicked = {this, clicked}, .closed = {this, closed}};
}

void LocalAdSdk::SetBannerActive(const std::string& unitId, bool active) {
  if (const auto found = _banners.find(unitId); found != _banners.end()) {
    found->second->SetActive(active);
  }
}

}  // namespace Engine
