/*
 * Two steps that give events to a logger and also pass them down the chain. One queues them and is
 * driven by a timer that it rearms itself; the other logs each event as it comes.
 */
#include "services/analytics/steps/logger_steps.h"

#include <utility>

namespace Game::Core::Service::Analytics {

BatchEventsLoggerStep::BatchEventsLoggerStep(IEventsLogger& logger,
                                             IApplicationPause& applicationPause, ITimer& timer)
    : _logger(&logger), _timer(&timer) {
  applicationPause.onApplicationPause.Add(this, [this](bool paused) {
    if (paused) ProcessBatchedEvents();
  });
}

void BatchEventsLoggerStep::ProcessEventData(EventData eventData) {
  // A copy is queued, as the event itself still goes on to the next step.
  _eventsQueue.push_back(eventData);
  // The flag is never cleared, so only the first event starts the timer, which then keeps running
  // even while the queue is empty.
  if (!std::exchange(_isTimerActive, true)) BatchEvents();
  EventsProcessorStep::ProcessEventData(std::move(eventData));
}

void BatchEventsLoggerStep::PushEventData(EventData eventData) {
  ProcessEventData(std::move(eventData));
}

void BatchEventsLoggerStep::BatchEvents() {
  ProcessBatchedEvents();
  _timer->Delay(_batchTimer.at(_backoffTimerDelayIndex),
                {this, &BatchEventsLoggerStep::BatchEvents});
  // Stops at the last index, 12, so the thirteenth wait and those after it are 15 seconds.
  if (_backoffTimerDelayIndex + 1 < _batchTimer.size()) ++_backoffTimerDelayIndex;
}

void BatchEventsLoggerStep::ProcessBatchedEvents() {
  if (!_eventsQueue.empty()) _logger->LogEvents(std::exchange(_eventsQueue, {}));
}

void EventsProcessor::ProcessEventData(EventData eventData) {
  _logger->LogEvents({eventData});
  EventsProcessorStep::ProcessEventData(std::move(eventData));
}

void EventsProcessor::PushEventData(EventData eventData) { ProcessEventData(std::move(eventData)); }

}  // namespace Game::Core::Service::Analytics
