#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/math/geometry.h"
#include "framework/services/service.h"

namespace Game::Core::Service {

/// All that the game knows of advertising: a banner at the bottom centre, interstitials and
/// rewarded videos. Failures are reported through the events, never thrown.
class IAdService : public IInitializableService {
 public:
  /// Raised with the ad unit's id.
  using UnitEvent = Engine::Event<const std::string&>;
  /// Raised with the ad unit's id and the SDK's error code.
  using FailureEvent = Engine::Event<const std::string&, int>;

  /// Raised, always with true, once the SDK is ready and the player's consent is settled.
  Engine::Event<bool> onGdprAcceptChanged;

  UnitEvent onBannerAdLoaded;
  FailureEvent onBannerAdLoadFailed;
  UnitEvent onBannerAdClicked;
  /// The banner was asked to show or hide, whether or not it has loaded.
  UnitEvent onBannerShow;
  UnitEvent onBannerHide;

  UnitEvent OnInterstitialAdReady;
  UnitEvent OnInterstitialAdShowSucceeded;
  UnitEvent OnInterstitialAdClicked;
  FailureEvent OnInterstitialAdLoadFailed;
  FailureEvent OnInterstitialAdShowFailed;
  UnitEvent OnInterstitialAdClosed;

  /// What `IsRewardedVideoAvailable` says may have changed.
  UnitEvent OnRewardedVideoAvailabilityChangedEvent;
  UnitEvent OnRewardedVideoAdClickedEvent;
  /// Raised with the ad unit's id, the reward's label and its amount.
  Engine::Event<const std::string&, const std::string&, int> OnRewardedVideoAdRewardedEvent;
  FailureEvent OnRewardedAdLoadFailed;
  FailureEvent OnRewardedAdShowFailed;

  /// A full-screen ad has appeared.
  Engine::Event<> OnAdPlayBegin;
  /// A full-screen ad has gone, or has failed to appear.
  Engine::Event<> OnAdPlayEnd;

  /// Whether the banner is wanted on screen.
  virtual bool IsBannerActive() const = 0;
  /// In screen pixels; nothing until a banner has loaded.
  virtual Engine::Vec2 BannerScreenSize() const = 0;
  /// True from the moment a full-screen ad is asked for until `OnAdPlayEnd`.
  virtual bool AdPause() const = 0;

  virtual void InitBanner(int width, int height) = 0;
  /// Creates the banner if the service is running and has not done so yet.
  virtual void LoadBanner() = 0;
  virtual void BannerSetActive(bool isActive) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  /// Shows nothing unless one is ready and the capping interval has passed.
  virtual void ShowInterstitial(const std::string& placementName) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placementName) = 0;
};

}  // namespace Game::Core::Service
