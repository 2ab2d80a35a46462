#pragma once

#include "engine/core/handle.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/events/event.h"

namespace Game::Core::Service::Analytics {

/// A link of a pipeline's chain. It may hold an event back and add fields before passing it on.
class IEventsProcessorStep {
 public:
  virtual ~IEventsProcessorStep() = default;

  /// Returns `next`, so that a chain is one expression. A step does not own its successor.
  virtual IEventsProcessorStep& SetNext(IEventsProcessorStep& next) = 0;
  virtual void ProcessEventData(EventData eventData) = 0;
};

/// A step that passes each event on as it is. Past the last step an event is dropped.
class EventsProcessorStep : public IEventsProcessorStep, public virtual Engine::Tracked {
 public:
  EventsProcessorStep(const EventsProcessorStep&) = delete;
  EventsProcessorStep& operator=(const EventsProcessorStep&) = delete;

  IEventsProcessorStep* Next() const { return _next; }
  IEventsProcessorStep& SetNext(IEventsProcessorStep& next) override;
  void ProcessEventData(EventData eventData) override;

 protected:
  EventsProcessorStep() = default;

 private:
  IEventsProcessorStep* _next = nullptr;
};

/// The head of a chain.
class MultipleStepsEventsProcessor : public EventsProcessorStep, public IEventsProcessor {
 public:
  void PushEventData(EventData eventData) override;
};

/// A step that can be stopped. It then holds the events that arrive, and lets them go in their
/// order when it runs again.
class StoppableEventsProcessingProcessorStep : public EventsProcessorStep {
 public:
  bool IsProcessingStopped() const { return _isProcessingStopped; }
  void SetIsProcessingStopped(bool isProcessingStopped);
  void Stop() { SetIsProcessingStopped(true); }
  void Run() { SetIsProcessingStopped(false); }

  void ProcessEventData(EventData eventData) override;

 protected:
  explicit StoppableEventsProcessingProcessorStep(bool isProcessingStopped)
      : _isProcessingStopped(isProcessingStopped) {}

  /// The step's own work on an event that is leaving it.
  virtual void ProcessActualData(EventData& eventData) = 0;

 private:
  bool _isProcessingStopped;
  EventBatch _queuedEventsList;
};

}  // namespace Game::Core::Service::Analytics
