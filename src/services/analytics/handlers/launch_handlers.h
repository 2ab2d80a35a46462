#pragma once

#include "services/analytics/analytics_service.h"
#include "services/analytics/persistence_storage.h"
#include "services/analytics/timing.h"

namespace Game::Core::Service::Analytics {

/// Reports an installation's first run, once the analytics service has completed.
class AppInstallHandler : public Engine::Tracked {
 public:
  AppInstallHandler(IAnalyticsService& analyticsService, IPersistenceStorage& persistenceStorage,
                    const ITime& time);

  /// Seconds since 1970 UTC.
  int FirstOpenTime() const { return _firstOpenTime; }

 private:
  void Init();

  IAnalyticsService* _analyticsService;
  IPersistenceStorage* _persistenceStorage;
  const ITime* _time;
  int _firstOpenTime = 0;
};

/// Counts the run and reports the device, once the tracking service has completed. It keeps a
/// first-open time of its own, as a run may end before the main pipeline has started.
class AppRunHandler : public Engine::Tracked {
 public:
  AppRunHandler(IPersistenceStorage& storage, ITrackAnalyticsService& analytics, const ITime& time);

  /// From 1.
  int AppRunCount() const { return _appRunCount; }
  /// Seconds since 1970 UTC.
  int AppFirstOpenTime() const { return _appFirstOpenTime; }

 private:
  void Init();

  IPersistenceStorage* _storage;
  ITrackAnalyticsService* _analytics;
  const ITime* _time;
  int _appRunCount = 0;
  int _appFirstOpenTime = 0;
};

}  // namespace Game::Core::Service::Analytics
