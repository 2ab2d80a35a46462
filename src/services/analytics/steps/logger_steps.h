#pragma once

#include <array>
#include <cstddef>

#include "services/analytics/delivery/events_loggers.h"
#include "services/analytics/steps/processor_step.h"
#include "services/analytics/timing.h"

namespace Game::Core::Service::Analytics {

/// Gathers events and hands them to a logger in batches: the first at once, then at growing
/// intervals for the rest of the run, and whenever the application pauses.
class BatchEventsLoggerStep : public EventsProcessorStep, public IEventsProcessor {
 public:
  BatchEventsLoggerStep(IEventsLogger& logger, IApplicationPause& applicationPause, ITimer& timer);

  void ProcessEventData(EventData eventData) override;
  void PushEventData(EventData eventData) override;

 private:
  void BatchEvents();
  void ProcessBatchedEvents();

  /// Seconds from each batch to the next; the last repeats.
  std::array<int, 13> _batchTimer{1, 1, 1, 2, 3, 4, 5, 5, 5, 5, 10, 10, 15};
  EventBatch _eventsQueue;
  IEventsLogger* _logger;
  ITimer* _timer;
  std::size_t _backoffTimerDelayIndex = 0;
  bool _isTimerActive = false;
};

/// Hands each event to a logger at once, on its own.
class EventsProcessor : public EventsProcessorStep, public IEventsProcessor {
 public:
  explicit EventsProcessor(IEventsLogger& logger) : _logger(&logger) {}

  void ProcessEventData(EventData eventData) override;
  void PushEventData(EventData eventData) override;

 private:
  IEventsLogger* _logger;
};

}  // namespace Game::Core::Service::Analytics
