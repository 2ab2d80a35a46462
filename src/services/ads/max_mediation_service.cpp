/*
 * Waits for the SDK and for the player's consent, then turns the SDK's callbacks into the
 * service's own events and keeps ads loaded. Connect stores the model and the ad units, Init reads
 * the ad record, and CheckGdpr reaches ProceedInit either at once or from a later change of
 * consent. ProceedInit follows the callbacks before it asks for the first ads. From then on the
 * callbacks drive the full-screen ads: a failed or closed one leads to the next load. The pause
 * flag goes up when such an ad is asked for and comes down in EndAdPlay.
 */
#include "services/ads/max_mediation_service.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "data/config/global_settings.h"
#include "engine/sdk/ad_sdk.h"
#include "framework/runtime/runtime_service.h"
#include "framework/services/service_locator.h"
#include "rules/game/consent.h"
#include "rules/game/game_data.h"
#include "services/ads/ad_data.h"
#include "services/sdk/sdk_initializers.h"
#include "services/tracking/track_handler.h"

namespace Game::Core::Service {
namespace {

using Data::Required;
using SdkStartUp = App::Preloader::Service::MaxMediationInitializingService;

constexpr float RELOAD_DELAY_SECONDS = 3;

Engine::IAdSdk& Sdk() { return Engine::IAdSdk::Current(); }

// Looked up anew at each use, because Connect only stores the model, whose game data may come
// later.
const Data::Common::GameData& GameDataOf(const Model::Model* model) {
  return Required(Required(model, "The model").Game(), "The game data");
}

// Without the delay, a load that fails at once would be repeated at once, over and over while the
// network is down.
void ReloadLater(Engine::Handler<> load) {
  RequireService<IRuntimeService>().DelayCall(std::move(load), RELOAD_DELAY_SECONDS);
}

}  // namespace

void MaxMediationService::Connect(Model::Model& model) {
  _model = &model;
  _adUnitsTypes = Settings::GlobalSettings::DataLocal().adUnits;
}

void MaxMediationService::Init() {
  auto& record = Required(GameDataOf(_model).AdService(), "ad_service");
  record.Init(*this, _model->User());
  _cappingTimeSeconds = record.CappingTimeSeconds();

  if (SdkStartUp::SdkInitialized()) {
    CheckGdpr();
  } else {
    SdkStartUp::OnSdkInitializedEvent().Add(this, &MaxMediationService::CheckGdpr);
  }
  OnCompletedEvent(*this);

  // Last, so that consent which was settled before this point is no milestone.
  onGdprAcceptChanged.Add([](bool accepted) {
    if (accepted) Analytics::TrackHandler::Track(Analytics::TrackType::Load, "gdpr_accepted");
  });
}

int MaxMediationService::CurrentTime() const {
  return _currentTimeAccessor.GetValue(_model->User());
}

// Consent

void MaxMediationService::CheckGdpr() {
  if (SdkStartUp::NeedUserConsent() && !Sdk().HasUserConsent()) {
    const auto& isAccepted = Required(GameDataOf(_model).Gdrp(), "gdrp").IsAccepted();
    if (!isAccepted.GetValue(_model->User())) {
      // Nothing here ends the subscription, so the check of _initialized keeps later changes from
      // raising the event again. A change that is not an acceptance leaves the service waiting.
      const auto onChanged = [this, &isAccepted] {
        if (_initialized || !isAccepted.GetValue(_model->User())) return;
        onGdprAcceptChanged(true);
        Sdk().SetHasUserConsent(true);
        ProceedInit();
      };
      isAccepted.Subscribe(_model->User(), {this, onChanged});
      return;
    }
    Sdk().SetHasUserConsent(true);
  }
  // Also reached when no consent is needed or the SDK already holds it. Listeners such as the
  // analytics consent gate open only on this event, so they must hear it in those cases too.
  onGdprAcceptChanged(true);
  ProceedInit();
}

void MaxMediationService::ProceedInit() {
  // A second pass would add every callback handler again and so double each event.
  if (_initialized) return;
  Sdk().SetMuted(true);
  FollowBanner();
  FollowInterstitial();
  FollowRewardedAd();

  // Must precede the loads below: LoadBanner and LoadInterstitial do nothing while it is false.
  _initialized = true;
  LoadBanner();
  LoadInterstitial();
  LoadRewardedAd();
}

// The banner

void MaxMediationService::FollowBanner() {
  auto& banner = Sdk().Banner;
  banner.Loaded.Add(this, [this](const std::string& id) {
    // Set before BannerSetActive, which reaches the SDK only for a loaded banner. The call then
    // applies whatever was wished for while the banner was still loading.
    _bannerLoaded = true;
    BannerSetActive(_isBannerActive);
    onBannerAdLoaded(id);
  });
  // The reference passes on the event itself, so handlers that are added to it later are called as
  // well.
  banner.Clicked.Add(this, std::cref(onBannerAdClicked));
  banner.LoadFailed.Add(this, std::cref(onBannerAdLoadFailed));
}

Engine::Vec2 MaxMediationService::BannerScreenSize() const {
  // The screens make room by this size, and a banner that never came would leave an empty strip.
  return _bannerLoaded ? _bannerSize.ToVec2() * Sdk().Density() : Engine::Vec2();
}

void MaxMediationService::InitBanner(int width, int height) {
  // The size serves only BannerScreenSize and is not given to the SDK: 320 by 50 at a density of 2
  // is reported as 640 by 100 pixels. This may run before consent, since ProceedInit calls
  // LoadBanner again.
  _bannerSize = {width, height};
  LoadBanner();
}

void MaxMediationService::LoadBanner() {
  if (!_initialized || _bannerInitialized) return;
  Sdk().CreateBanner(BannerId(), Engine::BannerPosition::BottomCenter);
  BannerSetActive(_isBannerActive);
  _bannerInitialized = true;
}

void MaxMediationService::BannerSetActive(bool isActive) {
  _isBannerActive = isActive;
  isActive ? ShowBanner() : HideBanner();
}

void MaxMediationService::ShowBanner() {
  if (_bannerLoaded) Sdk().ShowBanner(BannerId());
  onBannerShow(BannerId());
}

void MaxMediationService::HideBanner() {
  if (_bannerLoaded) Sdk().HideBanner(BannerId());
  onBannerHide(BannerId());
}

void MaxMediationService::DestroyBanner() const { Sdk().DestroyBanner(BannerId()); }

// Interstitials

void MaxMediationService::FollowInterstitial() {
  auto& interstitial = Sdk().Interstitial;
  interstitial.Loaded.Add(this, std::cref(OnInterstitialAdReady));
  interstitial.LoadFailed.Add(this, [this](const std::string& id, int errorCode) {
    OnInterstitialAdLoadFailed(id, errorCode);
    ReloadLater({this, &MaxMediationService::LoadInterstitial});
  });
  interstitial.DisplayFailed.Add(this, [this](const std::string& id, int errorCode) {
    LoadInterstitial();
    // Handlers of this event still see AdPause as true, because EndAdPlay comes after it. The
    // rewarded ad's failure goes the other way round, in ReportRewardedAdNotShown.
    OnInterstitialAdShowFailed(id, errorCode);
    EndAdPlay();
  });
  interstitial.Hidden.Add(this, [this](const std::string& id) {
    LoadInterstitial();
    OnInterstitialAdClosed(id);
    EndAdPlay();
  });
  interstitial.Displayed.Add(this, [this](const std::string& id) {
    // The capping interval runs from the moment an ad appears, so one that fails to display does
    // not use it up.
    _lastInterstitialTime = CurrentTime();
    OnInterstitialAdShowSucceeded(id);
    OnAdPlayBegin();
  });
  interstitial.Clicked.Add(this, std::cref(OnInterstitialAdClicked));
}

void MaxMediationService::LoadInterstitial() {
  if (_initialized) Sdk().LoadInterstitial(InterstitialId());
}

bool MaxMediationService::IsInterstitialReady() const {
  return Sdk().IsInitialized() && Sdk().IsInterstitialReady(InterstitialId());
}

void MaxMediationService::ShowInterstitial(const std::string& placementName) {
  if (!IsInterstitialReady()) return;
  // The bound itself is still too early: with the last ad at 1000 and an interval of 30, time 1030
  // is refused and 1031 passes. The sum is made in 64 bits so that it cannot overflow an int.
  if (CurrentTime() <= std::int64_t{_lastInterstitialTime} + _cappingTimeSeconds) return;
  // Raised before the SDK is called, so that a callback which came during the call would find it
  // set and could clear it.
  _adPause = true;
  Sdk().ShowInterstitial(InterstitialId(), placementName);
}

// Rewarded videos

void MaxMediationService::FollowRewardedAd() {
  auto& rewarded = Sdk().RewardedAd;
  rewarded.LoadFailed.Add(this, [this](const std::string& id, int errorCode) {
    ReloadLater({this, &MaxMediationService::LoadRewardedAd});
    OnRewardedVideoAvailabilityChangedEvent(id);
    OnRewardedAdLoadFailed(id, errorCode);
  });
  rewarded.Loaded.Add(this, std::cref(OnRewardedVideoAvailabilityChangedEvent));
  rewarded.DisplayFailed.Add(this, [this](const std::string& id, int errorCode) {
    LoadRewardedAd();
    ReportRewardedAdNotShown(id, errorCode);
  });
  rewarded.Rewarded.Add(this, [this](const std::string& id, const Engine::AdReward& reward) {
    OnRewardedVideoAdRewardedEvent(id, reward.label, reward.amount);
  });
  rewarded.Hidden.Add(this, [this](const std::string& id) {
    LoadRewardedAd();
    EndAdPlay();
    OnRewardedVideoAvailabilityChangedEvent(id);
  });
  rewarded.Displayed.Add(this, [this](const std::string& /*id*/) { OnAdPlayBegin(); });
  rewarded.Clicked.Add(this, std::cref(OnRewardedVideoAdClickedEvent));
}

// Needs no check of _initialized, as its callers are ProceedInit and the callbacks that
// ProceedInit sets up.
void MaxMediationService::LoadRewardedAd() { Sdk().LoadRewardedAd(RewardedId()); }

bool MaxMediationService::IsRewardedVideoAvailable() const {
  return Sdk().IsRewardedAdReady(RewardedId());
}

void MaxMediationService::ShowRewardedVideo(const std::string& placementName) {
  if (!_initialized) {
    // Unlike an interstitial, which is skipped in silence, a refused rewarded video is reported,
    // so a caller that waits for the outcome gets OnAdPlayEnd and the failure event.
    ReportRewardedAdNotShown(RewardedId(), Engine::AdError::NOT_READY);
    return;
  }
  _adPause = true;
  Sdk().ShowRewardedAd(RewardedId(), placementName);
}

void MaxMediationService::ReportRewardedAdNotShown(const std::string& unitId, int errorCode) {
  EndAdPlay();
  OnRewardedVideoAvailabilityChangedEvent(unitId);
  OnRewardedAdShowFailed(unitId, errorCode);
}

void MaxMediationService::EndAdPlay() {
  // Cleared first, so that handlers of OnAdPlayEnd already read AdPause as false.
  _adPause = false;
  OnAdPlayEnd();
}

}  // namespace Game::Core::Service
