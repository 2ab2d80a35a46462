#pragma once

#include <string>

#include "services/ads/ad_service_interface.h"

namespace Testing {

/// An ad service that never has an ad. A test raises its events by hand.
class FakeAdService : public Game::Core::Service::IAdService {
 public:
  void Init() override { OnCompletedEvent(*this); }

  bool IsBannerActive() const override { return false; }
  Engine::Vec2 BannerScreenSize() const override { return {}; }
  bool AdPause() const override { return false; }
  void InitBanner(int /*width*/, int /*height*/) override {}
  void LoadBanner() override {}
  void BannerSetActive(bool /*isActive*/) override {}
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string& /*placementName*/) override {}
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowRewardedVideo(const std::string& /*placementName*/) override {}
};

}  // namespace Testing
