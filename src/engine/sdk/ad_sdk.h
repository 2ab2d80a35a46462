#pragma once

#include <string>

#include "engine/core/event.h"

namespace Engine {

/// Whether the law of the player's region asks for their consent to advertising.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

/// What the ad SDK has found out by the end of its start-up.
struct AdSdkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

enum class BannerPosition { TopCenter, BottomCenter };

/// The error codes that every ad SDK shares. An SDK may have others of its own.
namespace AdError {
constexpr int NO_FILL = 1;
/// An ad was asked to show before it had loaded, or while another was showing.
constexpr int NOT_READY = 2;
}  // namespace AdError

/// What an SDK reports of the ads of one format. The text is the ad unit's id, and the number an
/// error code.
struct AdCallbacks {
  Event<const std::string&> Loaded;
  Event<const std::string&, int> LoadFailed;
  Event<const std::string&> Clicked;
};

/// A request to show ends in `DisplayFailed`, or in `Displayed` and later `Hidden`.
struct FullScreenAdCallbacks : AdCallbacks {
  Event<const std::string&> Displayed;
  Event<const std::string&, int> DisplayFailed;
  Event<const std::string&> Hidden;
};

/// What the ad network says that a video is worth.
struct AdReward {
  std::string label;
  int amount = 0;
};

struct RewardedAdCallbacks : FullScreenAdCallbacks {
  /// Comes before `Hidden`, and only if the video was watched to its end.
  Event<const std::string&, const AdReward&> Rewarded;
};

/// What the game needs of an ad-mediation SDK. Its callbacks arrive on the main thread, and never
/// within the call that causes them.
class IAdSdk {
 public:
  virtual ~IAdSdk() = default;

  static IAdSdk& Current();

  Event<const AdSdkConfiguration&> OnInitialized;
  AdCallbacks Banner;
  FullScreenAdCallbacks Interstitial;
  RewardedAdCallbacks RewardedAd;

  virtual void SetKey(const std::string& key) = 0;
  /// Returns at once; `OnInitialized` follows.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  virtual bool HasUserConsent() const = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetMuted(bool muted) = 0;
  /// Screen pixels to one of the density-independent units in which ads are measured.
  virtual float Density() const = 0;

  /// Starts loading the banner, which stays hidden until it is shown.
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual void DestroyBanner(const std::string& unitId) = 0;

  // Showing a full-screen ad uses it up.
  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
  virtual void ShowInterstitial(const std::string& unitId, const std::string& placement) = 0;

  virtual void LoadRewardedAd(const std::string& unitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
  virtual void ShowRewardedAd(const std::string& unitId, const std::string& placement) = 0;
};

}  // namespace Engine
