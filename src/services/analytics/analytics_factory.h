#pragma once

#include <memory>

#include "framework/runtime/runtime_service.h"
#include "services/ads/ad_service_interface.h"
#include "services/analytics/analytics_service.h"

namespace Game::Core::Service::Analytics {

/// Builds the main pipeline, which carries the game's statistics to the server in signed batches
/// once the player has consented.
class AnalyticsFactory {
 public:
  /// The service owns the pipeline. Without a statistics server it drops every event and stores
  /// nothing.
  static std::unique_ptr<IAnalyticsService> CreateAnalyticsService(IRuntimeService& runtimeService,
                                                                   IAdService& adService);
};

}  // namespace Game::Core::Service::Analytics
