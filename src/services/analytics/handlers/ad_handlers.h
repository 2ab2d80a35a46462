#pragma once

#include <string>

#include "services/ads/ad_service_interface.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/events/custom_events.h"

namespace Game::Core::Service::Analytics {

/// Calls `report`, with the ad unit's id last, for whatever counts as a view of an ad or a click on
/// one. A banner is viewed each time it loads, a rewarded video when it grants its reward.
void WatchAdViewsAndClicks(
    IAdService& adService, const Engine::Tracked& owner,
    const Engine::Handler<AdEvent::AdEventType, AdEvent::AdType, const std::string&>& report);

/// Reports the ads that the player sees and clicks, once the analytics service has completed.
class AdHandler : public Engine::Tracked {
 public:
  AdHandler(IAnalyticsService& analyticsService, IAdService& adService);

 private:
  void Init();
  void Send(AdEvent::AdEventType eventType, AdEvent::AdType adType, const std::string& adUnitId);

  IAnalyticsService* _analyticsService;
  IAdService* _adService;
};

/// Reports the inner life of the ad service, for diagnosis. No pipeline includes it by default.
class AdSystemHandler : public Engine::Tracked {
 public:
  AdSystemHandler(IAnalyticsService& analyticsService, IAdService& adService);

 private:
  void Init();

  IAnalyticsService* _analyticsService;
  IAdService* _adService;
};

}  // namespace Game::Core::Service::Analytics
