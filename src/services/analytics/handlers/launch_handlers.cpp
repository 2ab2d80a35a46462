/*
 * Does the once-per-launch work after the matching service has completed: one handler reports a
 * first run, the other counts runs and reports the device. Both keep their state in persistent
 * storage, where a time of 0 stands for "not yet recorded". Until Init has run, their getters
 * return 0.
 */
#include "services/analytics/handlers/launch_handlers.h"

#include <cstdint>
#include <string_view>

#include "services/analytics/events/app_events.h"

namespace Game::Core::Service::Analytics {
namespace {

constexpr std::string_view FIRST_OPEN_KEY = "FIRST_OPEN_TIME";
constexpr std::string_view RUN_COUNT_KEY = "APP_RUN_COUNT";
constexpr std::string_view TRACK_FIRST_OPEN_KEY = "TRACK_FIRST_OPEN_TIME";

}  // namespace

AppInstallHandler::AppInstallHandler(IAnalyticsService& analyticsService,
                                     IPersistenceStorage& persistenceStorage, const ITime& time)
    : _analyticsService(&analyticsService), _persistenceStorage(&persistenceStorage), _time(&time) {
  analyticsService.OnCompletedEvent.Add(this, [this](IInitializableService&) { Init(); });
}

void AppInstallHandler::Init() {
  _firstOpenTime = _persistenceStorage->GetIntValue(FIRST_OPEN_KEY, 0);
  if (_firstOpenTime != 0) return;
  _firstOpenTime = _time->CurrentTime();
  // The time is already in the member, so it can be read while these events are sent. It is stored
  // only after them: a run that ends in between reports the first open again next time.
  _analyticsService->SendEvent(AppFirstOpenEvent());
  _analyticsService->SendEvent(AppViewEvent());
  _persistenceStorage->SetValue(FIRST_OPEN_KEY, _firstOpenTime);
}

AppRunHandler::AppRunHandler(IPersistenceStorage& storage, ITrackAnalyticsService& analytics,
                             const ITime& time)
    : _storage(&storage), _analytics(&analytics), _time(&time) {
  analytics.OnCompletedEvent.Add(this, [this](IInitializableService&) { Init(); });
}

void AppRunHandler::Init() {
  // Adds in 64 bits to avoid signed overflow: a stored 2147483647 wraps to -2147483648 in the
  // cast.
  _appRunCount = static_cast<int>(std::int64_t{_storage->GetIntValue(RUN_COUNT_KEY, 0)} + 1);
  _storage->SetValue(RUN_COUNT_KEY, _appRunCount);

  _appFirstOpenTime = _storage->GetIntValue(TRACK_FIRST_OPEN_KEY, 0);
  if (_appFirstOpenTime == 0) {
    _appFirstOpenTime = _time->CurrentTime();
    _storage->SetValue(TRACK_FIRST_OPEN_KEY, _appFirstOpenTime);
  }
  // Sent on every run, after the count and the first-open time are set and stored.
  _analytics->SendEvent(DeviceInfoEvent());
}

}  // namespace Game::Core::Service::Analytics
