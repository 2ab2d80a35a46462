#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/random/random.h"
#include "services/ads/ad_service_interface.h"
#include "services/analytics/delivery/events_senders.h"
#include "services/analytics/timing.h"

namespace Game::Core::Service::Analytics {

/// Takes over batches of finished events.
class IEventsLogger {
 public:
  virtual ~IEventsLogger() = default;

  virtual void LogEvents(EventBatch events) = 0;
};

/// The consent gate: nothing gets past it until the ad service reports the player's consent. What
/// has gathered by then leaves as one batch.
class GdprEventsLoggerWrapper : public IEventsLogger, public Engine::Tracked {
 public:
  GdprEventsLoggerWrapper(IEventsLogger& eventsLogger, IAdService& adService);

  void LogEvents(EventBatch events) override;

 private:
  void OnGdprAcceptChanged(bool accepted);

  IEventsLogger* _eventsLogger;
  EventBatch _capturedEvents;
  bool _isGdprAccepted = false;
};

/// Sends events one request at a time, and again after a growing delay if that fails. Each event
/// gets a nonce that it keeps through its retries, by which the server can discard duplicates.
/// Nothing is written to disk, so what is undelivered when the game quits is lost.
class GuaranteedDeliveryEventsLogger : public IEventsLogger, public Engine::Tracked {
 public:
  /// How many seconds longer each retry waits than the one before.
  static constexpr int RETRY_SEND_SECS = 2;
  /// After so many retries, the next batch that fails is dropped and the count starts again.
  static constexpr int RETRY_MAX_COUNTER = 100;

  GuaranteedDeliveryEventsLogger(IEventsSender& eventsSender, ITimer& timer)
      : _eventsSender(&eventsSender), _timer(&timer) {}

  void LogEvents(EventBatch events) override;

 private:
  void SendCapturedEvents();
  void OnSuccess(const EventBatch& batch);
  void OnError(const EventBatch& batch);
  std::string GetRandomString(int size);

  IEventsSender* _eventsSender;
  ITimer* _timer;
  EventBatch _capturedEvents;
  Engine::RandomGenerator _random;
  int _retryCounter = 1;    ///< A success does not reset it.
  bool _isSending = false;  ///< A request is out, or a retry is waiting.
};

}  // namespace Game::Core::Service::Analytics
