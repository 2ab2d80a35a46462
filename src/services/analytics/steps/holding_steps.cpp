/*
 * Two steps that start out stopped, so that events queue in the base class until something calls
 * Run. One runs again when a timed hold ends, the other when the advertising id is known or cannot
 * be had.
 */
#include "services/analytics/steps/holding_steps.h"

#include <chrono>
#include <utility>

namespace Game::Core::Service::Analytics {

WaitForEngagementStep::WaitForEngagementStep(IApplicationPause& pause, const ITime& time)
    : StoppableEventsProcessingProcessorStep(true), _time(&time) {
  pause.onApplicationPause.Add(this, &WaitForEngagementStep::OnApplicationPause);
  Engage();
}

void WaitForEngagementStep::OnApplicationPause(bool paused) {
  if (paused) {
    _pausedAtTime = _time->CurrentTime();
  } else if (_time->CurrentTime() - _pausedAtTime > PAUSE_AD_TIME) {
    Engage();
  }
}

void WaitForEngagementStep::Engage() {
  if (!std::exchange(_isWaitingForEngagement, true)) _routines.Start(Hold());
}

Engine::Task<> WaitForEngagementStep::Hold() {
  constexpr std::chrono::duration<double> HOLD = std::chrono::milliseconds(ENGAGEMENT_TIME);
  Stop();
  co_await Engine::RealSeconds(HOLD.count());
  // Cleared before Run, so that by the time the held events move on, a new hold can start.
  _isWaitingForEngagement = false;
  Run();
}

AddAdvertisingInfoStep::AddAdvertisingInfoStep(IAnalyticsService& analyticsService)
    : StoppableEventsProcessingProcessorStep(true) {
  analyticsService.OnCompletedEvent.Add(this,
                                        [this](IInitializableService&) { RequestAdvertisingId(); });
}

void AddAdvertisingInfoStep::ProcessActualData(EventData& eventData) {
  eventData.Set("tracking_enabled", _trackingEnabled);
  eventData.Set("advertising_id", _deviceAdvertisingId);
}

void AddAdvertisingInfoStep::RequestAdvertisingId() {
  auto& source = Engine::IAdvertisingIdSource::Current();
  if (!source.Request({this, &AddAdvertisingInfoStep::OnAdvertisingId})) {
    // No answer will come on this path, so one is made up here; without it the step would hold its
    // events for good.
    OnAdvertisingId({.id = "unknown", .trackingEnabled = false});
  }
}

void AddAdvertisingInfoStep::OnAdvertisingId(const Engine::AdvertisingId& answer) {
  // Both fields are stored before Run, which sends the held events through ProcessActualData at
  // once.
  _deviceAdvertisingId = answer.id;
  _trackingEnabled = answer.trackingEnabled;
  Run();
}

}  // namespace Game::Core::Service::Analytics
