/*
 * Decides for each passing event whether it continues the current session or opens a new one. The
 * members hold the session for readers, while the stored update time is what the timeout is
 * measured against, so a session can carry on across a restart. Starting a session sends events
 * that lead back into UpdateSession, which makes the order of saving and sending matter.
 */
#include "services/analytics/handlers/session_handler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/random/random.h"
#include "services/analytics/events/app_events.h"

namespace Game::Core::Service::Analytics {
namespace {

// Its mere presence in the store tells that there is a session to recover.
constexpr std::string_view UPDATE_TIME_KEY = "LAST_SESSION_UPDATE_TIME";
constexpr std::string_view START_TIME_KEY = "LAST_SESSION_START_TIME";
constexpr std::string_view ID_KEY = "LAST_SESSION_ID";
constexpr std::string_view NUMBER_KEY = "LAST_SESSION_NUMBER";
constexpr std::string_view FIRST_ENGAGEMENT_KEY = "FIRST_ENGAGEMENT_TIME";

constexpr std::size_t ID_LENGTH = 16;

/// Wide enough for whatever a damaged store may hold.
std::int64_t SecondsBetween(int from, int to) { return std::int64_t{to} - from; }

}  // namespace

SessionHandler::SessionHandler(IAnalyticsService& analyticsService, const ITime& time,
                               IPersistenceStorage& persistenceStorage,
                               IApplicationPause& applicationPause)
    : _analyticsService(&analyticsService), _time(&time), _persistenceStorage(&persistenceStorage) {
  applicationPause.onApplicationPause.Add(this, &SessionHandler::OnApplicationPause);
  // Recovers without looking at the session's age; the next UpdateSession decides whether it has
  // expired.
  if (!IsFirstSession()) RecoverSession();
}

void SessionHandler::UpdateSession() {
  // Setting the member first does not disturb the check below, because IsNewSession reads the
  // stored time.
  _lastSessionUpdateTime = CurrentTime();
  if (IsNewSession()) StartNewSession();
  _persistenceStorage->SetValue(UPDATE_TIME_KEY, _lastSessionUpdateTime);
}

int SessionHandler::SessionElapsed() const {
  // The absolute value keeps the result positive when the clock was set back: a start at 5000 and
  // a clock at 4900 give 100.
  return static_cast<int>(std::abs(SecondsBetween(_lastSessionStartTime, CurrentTime())));
}

bool SessionHandler::IsFirstSession() const {
  return !_persistenceStorage->HasValue(UPDATE_TIME_KEY);
}

bool SessionHandler::IsNewSession() const {
  const int lastEventTime = _persistenceStorage->GetIntValue(UPDATE_TIME_KEY, 0);
  // With 1000 stored, an event at 2799 continues the session and one at 2800 starts another. A
  // clock set back gives a negative gap, which continues the session.
  return IsFirstSession() || SecondsBetween(lastEventTime, CurrentTime()) >= SESSION_TIMEOUT;
}

void SessionHandler::OnApplicationPause(bool paused) {
  if (paused) {
    // Saves the time of the last event, not of the pause, so time in the background counts from
    // that event.
    SaveSession();
  } else {
    _analyticsService->SendEvent(AppViewEvent());
  }
}

void SessionHandler::StartNewSession() {
  const int now = CurrentTime();
  // Must be read before the member is set below. IsFirstSession would not do instead: a pause
  // before the first event already stores the update time, as 0.
  const bool isFirstEngagement = _firstEngagementTime == 0;
  _sessionId = Engine::NewRandomId().substr(0, ID_LENGTH);
  _sessionNumber = static_cast<int>(std::int64_t{_sessionNumber} + 1);
  _lastSessionUpdateTime = now;
  _lastSessionStartTime = now;
  if (isFirstEngagement) _firstEngagementTime = now;
  // Saved first: the events below come back through `UpdateSession`, and must find this session.
  SaveSession();
  if (isFirstEngagement) _analyticsService->SendEvent(UserEngagementEvent());
  _analyticsService->SendEvent(SessionStartEvent());
}

void SessionHandler::RecoverSession() {
  _lastSessionUpdateTime = _persistenceStorage->GetIntValue(UPDATE_TIME_KEY, 0);
  _lastSessionStartTime = _persistenceStorage->GetIntValue(START_TIME_KEY, 0);
  _sessionId = _persistenceStorage->GetStringValue(ID_KEY, "");
  _sessionNumber = _persistenceStorage->GetIntValue(NUMBER_KEY, 0);
  _firstEngagementTime = _persistenceStorage->GetIntValue(FIRST_ENGAGEMENT_KEY, 0);
}

// Must cover the same keys as RecoverSession, or a restart would lose part of the session.
void SessionHandler::SaveSession() {
  _persistenceStorage->SetValue(UPDATE_TIME_KEY, _lastSessionUpdateTime);
  _persistenceStorage->SetValue(START_TIME_KEY, _lastSessionStartTime);
  _persistenceStorage->SetValue(ID_KEY, _sessionId);
  _persistenceStorage->SetValue(NUMBER_KEY, _sessionNumber);
  _persistenceStorage->SetValue(FIRST_ENGAGEMENT_KEY, _firstEngagementTime);
}

}  // namespace Game::Core::Service::Analytics
