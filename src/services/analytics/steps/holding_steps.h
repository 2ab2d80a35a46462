#pragma once

#include <string>

#include "engine/sdk/advertising_id.h"
#include "engine/tasks/routines.h"
#include "services/analytics/steps/processor_step.h"
#include "services/analytics/timing.h"

namespace Game::Core::Service::Analytics {

/// Holds the events of the first seconds after launch, and after a long pause, so that a player
/// who leaves again at once does not count as a session.
class WaitForEngagementStep : public StoppableEventsProcessingProcessorStep {
 public:
  /// The length of a hold, in milliseconds of real time.
  static constexpr int ENGAGEMENT_TIME = 10000;
  /// A pause of up to so many seconds is taken for an ad, and starts no hold.
  static constexpr int PAUSE_AD_TIME = 60;

  WaitForEngagementStep(IApplicationPause& pause, const ITime& time);

 private:
  void ProcessActualData(EventData& /*eventData*/) override {}
  void OnApplicationPause(bool paused);
  /// A hold that is under way is not extended.
  void Engage();
  Engine::Task<> Hold();

  const ITime* _time;
  bool _isWaitingForEngagement = false;
  int _pausedAtTime = 0;
  Engine::Routines _routines{"WaitForEngagementStep"};
};

/// Adds the device's advertising identifier. It asks for that when the service completes, and
/// holds every event until it has the answer.
class AddAdvertisingInfoStep : public StoppableEventsProcessingProcessorStep {
 public:
  explicit AddAdvertisingInfoStep(IAnalyticsService& analyticsService);

 private:
  void ProcessActualData(EventData& eventData) override;
  void RequestAdvertisingId();
  void OnAdvertisingId(const Engine::AdvertisingId& answer);

  std::string _deviceAdvertisingId;
  bool _trackingEnabled = false;
};

}  // namespace Game::Core::Service::Analytics
