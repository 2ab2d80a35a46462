#pragma once

#include <string>

#include "data/config/settings_data.h"
#include "rules/accessors/time_accessors.h"
#include "rules/game/model.h"
#include "services/ads/ad_service_interface.h"

namespace Game::Core::Service {

/// The ad service over the mediation SDK. It asks for no ad until the SDK is ready and the player's
/// consent is settled, which may be never; from then on it keeps an interstitial and a rewarded
/// video loaded.
class MaxMediationService : public IAdService {
 public:
  /// Must come before `Init`, but needs no game data yet.
  void Connect(Model::Model& model);
  /// Completes at once, without waiting for the SDK or for consent.
  void Init() override;

  bool IsBannerActive() const override { return _isBannerActive; }
  Engine::Vec2 BannerScreenSize() const override;
  bool AdPause() const override { return _adPause; }

  /// The size is in density-independent units.
  void InitBanner(int width, int height) override;
  void LoadBanner() override;
  void BannerSetActive(bool isActive) override;
  void DestroyBanner() const;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(const std::string& placementName) override;

  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(const std::string& placementName) override;

 private:
  const std::string& BannerId() const { return _adUnitsTypes.BANNER_AD_UNIT_ID.current(); }
  const std::string& InterstitialId() const {
    return _adUnitsTypes.INTERSTITIAL_AD_UNIT_ID.current();
  }
  const std::string& RewardedId() const { return _adUnitsTypes.REWARDED_AD_UNIT_ID.current(); }
  int CurrentTime() const;

  void CheckGdpr();
  void ProceedInit();
  void FollowBanner();
  void FollowInterstitial();
  void FollowRewardedAd();

  void ShowBanner();
  void HideBanner();
  void LoadRewardedAd();
  void EndAdPlay();
  void ReportRewardedAdNotShown(const std::string& unitId, int errorCode);

  Model::Model* _model = nullptr;
  Settings::GlobalSettingsDataLocalData::AdUnits _adUnitsTypes;
  /// Consent is settled and the SDK's callbacks are followed.
  bool _initialized = false;
  bool _adPause = false;

  Engine::Vec2Int _bannerSize;
  bool _isBannerActive = false;
  bool _bannerInitialized = false;
  bool _bannerLoaded = false;

  int _cappingTimeSeconds = 0;
  int _lastInterstitialTime = 0;
  Data::Actions::CurrentTimeAccessor _currentTimeAccessor;
};

}  // namespace Game::Core::Service
