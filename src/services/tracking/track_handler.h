#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/modules/milestones.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/timing.h"
#include "services/tracking/track_event.h"

namespace Game::Core::Service::Analytics {

/// The milestone tracker. It numbers and times the milestones of each type, from nought in every
/// run, and sends them through the tracking service. Making one makes it the application's.
class TrackHandler : public IMilestoneTracker {
 public:
  TrackHandler(IAnalyticsService& analyticsService, const ITime& time);
  TrackHandler(const TrackHandler&) = delete;
  TrackHandler& operator=(const TrackHandler&) = delete;

  // Tracking while there is no tracker is an exception.
  static void Track(TrackType type, const std::string& id);
  /// Types that differ in case are counted apart, though they are reported alike.
  static void Track(const std::string& type, const std::optional<std::string>& id);

  void TrackLoad(const std::string& id) override { Track(TrackType::Load, id); }

 private:
  /// Where one type of milestone stands. Times are seconds since 1970 UTC.
  struct TrackData {
    int LastTrackIndex = 0;
    int AppStartTime = 0;
    int LastEventTime = 0;
  };

  void Send(const std::string& type, const std::optional<std::string>& id);

  IAnalyticsService* _analytics;
  const ITime* _time;
  std::map<std::string, TrackData> _tracksData;
};

}  // namespace Game::Core::Service::Analytics
