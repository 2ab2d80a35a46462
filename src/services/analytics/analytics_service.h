#pragma once

#include <string>

#include "framework/services/service.h"
#include "services/analytics/events/event.h"

namespace Game::Core::Service::Analytics {

/// Where the game reports what its players do.
class IAnalyticsService : public IInitializableService {
 public:
  /// Returns once the pipeline has taken the event, which is long before it is delivered.
  virtual void SendEvent(const IEvent& event) = 0;
};

/// The key under which the service of the tracking pipeline is registered.
class ITrackAnalyticsService : public IAnalyticsService {};

/// The entry of a chain of processor steps.
class IEventsProcessor {
 public:
  virtual ~IEventsProcessor() = default;

  virtual void PushEventData(EventData eventData) = 0;
};

/// The front of a pipeline: it has each event write its fields, and pushes them into the chain.
/// The pipeline's handlers and steps begin their work when it completes, which it does at once.
class AnalyticsService : public ITrackAnalyticsService {
 public:
  explicit AnalyticsService(IEventsProcessor& eventsProcessor)
      : _eventsProcessor(&eventsProcessor) {}

  /// The installation's pseudonym: a digest of the company's name and the device identifier, as
  /// sixteen upper-case hexadecimal pairs joined by dashes.
  static const std::string& GetUserId();

  void Init() override { OnCompletedEvent(*this); }
  void SendEvent(const IEvent& event) override;

 private:
  IEventsProcessor* _eventsProcessor;
};

}  // namespace Game::Core::Service::Analytics
