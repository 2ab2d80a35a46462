/*
 * Holds events back until consent, then delivers them with retries. The consent gate stores
 * batches and, once opened, passes them to the delivery logger, which gives each event a nonce and
 * keeps one request going at a time. Events that arrive meanwhile wait in its store and leave with
 * the next request, which the sender's callbacks set off.
 */
#include "services/analytics/delivery/events_loggers.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "services/tracking/track_handler.h"

namespace Game::Core::Service::Analytics {
namespace {

constexpr int NONCE_LENGTH = 8;
constexpr std::string_view NONCE_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

GdprEventsLoggerWrapper::GdprEventsLoggerWrapper(IEventsLogger& eventsLogger, IAdService& adService)
    : _eventsLogger(&eventsLogger) {
  adService.onGdprAcceptChanged.Add(this, &GdprEventsLoggerWrapper::OnGdprAcceptChanged);
}

void GdprEventsLoggerWrapper::LogEvents(EventBatch events) {
  if (_isGdprAccepted) {
    _eventsLogger->LogEvents(std::move(events));
  } else {
    std::ranges::move(events, std::back_inserter(_capturedEvents));
  }
}

void GdprEventsLoggerWrapper::OnGdprAcceptChanged(bool accepted) {
  // Must be set before LogEvents is called, or the stored events would just be stored again.
  _isGdprAccepted = accepted;
  if (accepted && !_capturedEvents.empty()) LogEvents(std::exchange(_capturedEvents, {}));
}

void GuaranteedDeliveryEventsLogger::LogEvents(EventBatch events) {
  for (auto& event : events) {
    event.Set("nonce", GetRandomString(NONCE_LENGTH));
    _capturedEvents.push_back(std::move(event));
  }
  if (!_isSending) SendCapturedEvents();
}

void GuaranteedDeliveryEventsLogger::SendCapturedEvents() {
  // Stays true from request to request and through the wait for a retry, and falls only when the
  // store is found empty. Meanwhile LogEvents just adds to the store.
  _isSending = !_capturedEvents.empty();
  if (!_isSending) return;
  _eventsSender->SendEvents(std::exchange(_capturedEvents, {}),
                            {this, &GuaranteedDeliveryEventsLogger::OnSuccess},
                            {this, &GuaranteedDeliveryEventsLogger::OnError});
}

void GuaranteedDeliveryEventsLogger::OnSuccess(const EventBatch& /*batch*/) {
  SendCapturedEvents();
}

void GuaranteedDeliveryEventsLogger::OnError(const EventBatch& batch) {
  if (_retryCounter > RETRY_MAX_COUNTER) {
    TrackHandler::Track(TrackType::Error, "sending_events_error");
    _retryCounter = 0;
    SendCapturedEvents();
    return;
  }
  // The failed batch goes behind any events that came in during the request, so the order of
  // sending is not the order of logging.
  std::ranges::copy(batch, std::back_inserter(_capturedEvents));
  // The wait grows with the counter: from its start at 1, the first failure waits 2 seconds, the
  // second 4 and the hundredth 200.
  _timer->Delay(_retryCounter * RETRY_SEND_SECS,
                {this, &GuaranteedDeliveryEventsLogger::SendCapturedEvents});
  ++_retryCounter;
}

std::string GuaranteedDeliveryEventsLogger::GetRandomString(int size) {
  std::string text;
  std::generate_n(std::back_inserter(text), size, [this] {
    // The alphabet has 62 characters, so the index must stay within 0 to 61; the upper bound is
    // taken as exclusive.
    const int index = _random.Range(0, static_cast<int>(NONCE_ALPHABET.size()));
    return NONCE_ALPHABET[static_cast<std::size_t>(index)];
  });
  return text;
}

}  // namespace Game::Core::Service::Analytics
