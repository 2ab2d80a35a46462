#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/handle.h"
#include "engine/sdk/ad_placeholders.h"
#include "engine/sdk/ad_sdk.h"
#include "engine/tasks/routines.h"

namespace Engine {

/// The ad SDK of a build that has no advertising partner. It needs no key, answers every request a
/// frame later, and always says that consent is needed. An ad unit with an id is filled with a
/// placeholder, so that every flow can be played; one without has no fill.
class LocalAdSdk : public IAdSdk, public Tracked {
 public:
  void SetKey(const std::string& /*key*/) override {}
  void Initialize() override;
  bool IsInitialized() const override { return _initialized; }

  bool HasUserConsent() const override { return _hasUserConsent; }
  void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
  /// Placeholders are silent anyway.
  void SetMuted(bool /*muted*/) override {}
  float Density() const override;

  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void ShowBanner(const std::string& unitId) override { SetBannerActive(unitId, true); }
  void HideBanner(const std::string& unitId) override { SetBannerActive(unitId, false); }
  void DestroyBanner(const std::string& unitId) override;

  void LoadInterstitial(const std::string& unitId) override;
  bool IsInterstitialReady(const std::string& unitId) const override;
  void ShowInterstitial(const std::string& unitId, const std::string& placement) override;

  void LoadRewardedAd(const std::string& unitId) override;
  bool IsRewardedAdReady(const std::string& unitId) const override;
  void ShowRewardedAd(const std::string& unitId, const std::string& placement) override;

 private:
  using Units = std::set<std::string>;

  void InNextFrame(Handler<> step);
  /// Answers a request for an ad. If there is fill, `stock` runs just before that is reported.
  void Load(const std::string& unitId, const AdCallbacks& callbacks, Handler<> stock = {});
  /// Takes a loaded ad for the screen, if that is free, and reports either outcome.
  bool BeginDisplay(const std::string& unitId, Units& ready,
                    const FullScreenAdCallbacks& callbacks);
  AdPlaceholder::Reactions ReportTo(const FullScreenAdCallbacks& callbacks,
                                    const std::string& unitId);
  void SetBannerActive(const std::string& unitId, bool active);

  bool _initialized = false;
  bool _hasUserConsent = false;
  bool _displaying = false;
  std::map<std::string, Handle<SceneObject>> _banners;
  Units _readyInterstitials;
  Units _readyRewardedAds;
  Routines _routines{"Ad SDK"};
};

}  // namespace Engine
