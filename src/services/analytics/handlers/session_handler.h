#pragma once

#include <string>

#include "services/analytics/analytics_service.h"
#include "services/analytics/persistence_storage.h"
#include "services/analytics/timing.h"

namespace Game::Core::Service::Analytics {

/// Cuts the player's activity into sessions. A long enough gap between two events starts a new
/// one; a restart of the game by itself does not. Times are in seconds, dates since 1970 UTC.
class SessionHandler : public Engine::Tracked {
 public:
  static constexpr int SESSION_TIMEOUT = 1800;

  SessionHandler(IAnalyticsService& analyticsService, const ITime& time,
                 IPersistenceStorage& persistenceStorage, IApplicationPause& applicationPause);

  /// Notes that an event is passing. If that starts a session, its events are sent from here.
  void UpdateSession();

  /// Empty until the first session.
  const std::string& SessionId() const { return _sessionId; }
  int SessionNumber() const { return _sessionNumber; }
  int FirstEngagementTime() const { return _firstEngagementTime; }
  int SessionElapsed() const;
  int CurrentTime() const { return _time->CurrentTime(); }
  bool IsFirstSession() const;
  /// Whether an event would start a session now.
  bool IsNewSession() const;

 private:
  void OnApplicationPause(bool paused);
  void StartNewSession();
  void RecoverSession();
  void SaveSession();

  IAnalyticsService* _analyticsService;
  const ITime* _time;
  IPersistenceStorage* _persistenceStorage;
  std::string _sessionId;
  int _sessionNumber = 0;
  int _firstEngagementTime = 0;
  int _lastSessionUpdateTime = 0;
  int _lastSessionStartTime = 0;
};

}  // namespace Game::Core::Service::Analytics
