#pragma once

#include <memory>

#include "services/analytics/analytics_service.h"

namespace Game::Core::Service::Analytics {

/// Builds the tracking pipeline, which reports start-up milestones from the first frame on. It
/// sends each event at once, as plain JSON, and does not wait for the player's consent.
class TrackFactory {
 public:
  /// The service owns the pipeline, and with it the application's `TrackHandler`. Its retries
  /// outlast scene loads. Without a statistics server it drops every event and stores nothing.
  static std::unique_ptr<ITrackAnalyticsService> CreateTrackAnalytics();
};

}  // namespace Game::Core::Service::Analytics
