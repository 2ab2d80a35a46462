/*
 * Steps that each write a group of fields into a passing event and then hand it to the next step.
 * The app and system steps read their values once, in their constructors, and write the same ones
 * into each event. The session, install and run steps ask a handler anew for every event, and keep
 * only a pointer to it, so the handler has to outlive the step.
 */
#include "services/analytics/steps/info_steps.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/app_info.h"
#include "engine/core/clock.h"
#include "engine/device/device_info.h"
#include "engine/device/system_language.h"
#include "engine/device/time_zone.h"
#include "engine/display/screen.h"

namespace Game::Core::Service::Analytics {
namespace {

constexpr double LARGEST_PHONE_INCHES = 6.5;
constexpr std::string_view OS_VERSION_PREFIX = "Android OS API-";

// Removes each occurrence of the prefix and keeps the rest. With "Android OS API-30" the prefix is
// found at 0, its 15 characters go, and "30" is left. The search goes on from the place of the
// removal, so the text before it is not scanned again.
std::string OsVersion(std::string description) {
  auto found = description.find(OS_VERSION_PREFIX);
  while (found != std::string::npos) {
    found = description.erase(found, OS_VERSION_PREFIX.size()).find(OS_VERSION_PREFIX, found);
  }
  return description;
}

}  // namespace

AddAppInfoStep::AddAppInfoStep()
    : _appId(Engine::AppInfo::Current().identifier),
      _appVersion(Engine::AppInfo::Current().version),
      _appInstaller(Engine::AppInfo::Current().installerName),
      _appIsDevBuild(Engine::IsDevelopmentBuild()) {}

void AddAppInfoStep::ProcessEventData(EventData eventData) {
  eventData.Set("app_id", _appId);
  eventData.Set("app_version", _appVersion);
  eventData.Set("app_installer", _appInstaller);
  eventData.Set("app_is_dev_build", _appIsDevBuild);
  // The base call is what passes the event on; without it the chain would end here. The event is
  // moved from, so fields have to be set before this line.
  EventsProcessorStep::ProcessEventData(std::move(eventData));
}

// Both tests must hold for a tablet. At 2560 x 1600 and 320 dpi, 2560 is less than 3200, and the
// diagonal of about 3019 pixels exceeds 6.5 * 320 = 2080: a tablet. At 2400 x 1080 the long side
// is not below 2160, so it is a phone at any dpi. A ratio of exactly 2 or a diagonal of exactly
// 6.5 inches also gives a phone.
DeviceType AddSystemInfoStep::ClassifyScreen(int width, int height, float dpi) {
  const bool isBroad = std::max(width, height) < 2 * std::min(width, height);
  const bool isLarge = std::hypot(width, height) > LARGEST_PHONE_INCHES * dpi;
  return isBroad && isLarge ? DeviceType::Tablet : DeviceType::Phone;
}

AddSystemInfoStep::AddSystemInfoStep()
    : _userId(AnalyticsService::GetUserId()),
      _deviceUniqueIdentifier(Engine::DeviceUniqueIdentifier()),
      _deviceModel(Engine::DeviceInfo::Current().model),
      _deviceOsVersion(OsVersion(Engine::DeviceInfo::Current().operatingSystem)),
      _deviceLanguage(Engine::LanguageName(Engine::CurrentSystemLanguage())),
      _deviceType(
          ClassifyScreen(Engine::Screen::Width(), Engine::Screen::Height(), Engine::Screen::Dpi())),
      _deviceTimeZoneOffsetSeconds(
          static_cast<int>(Engine::UtcOffset(Engine::Time::UtcNow()).count())) {}

void AddSystemInfoStep::ProcessEventData(EventData eventData) {
  eventData.Set("custom_id", _userId);
  eventData.Set("device_id", _deviceUniqueIdentifier);
  // Any type but Phone is sent as "tablet"; ClassifyScreen returns only Phone or Tablet.
  eventData.Set("device_type", _deviceType == DeviceType::Phone ? "phone" : "tablet");
  eventData.Set("device_os", _deviceOs);
  eventData.Set("device_os_version", _deviceOsVersion);
  eventData.Set("device_language", _deviceLanguage);
  eventData.Set("device_model", _deviceModel);
  eventData.Set("device_tz_offset", _deviceTimeZoneOffsetSeconds);
  EventsProcessorStep::ProcessEventData(std::move(eventData));
}

void AddSessionInfoStep::ProcessEventData(EventData eventData) {
  // The update comes before the reads, so that an event which starts a session carries the new
  // session's values and not those of the last.
  _sessionHandler->UpdateSession();
  eventData.Set("session_id", _sessionHandler->SessionId());
  eventData.Set("session_num", _sessionHandler->SessionNumber());
  eventData.Set("session_elapsed", _sessionHandler->SessionElapsed());
  eventData.Set("first_engagement_at", _sessionHandler->FirstEngagementTime());
  eventData.Set("event_time", _sessionHandler->CurrentTime());
  EventsProcessorStep::ProcessEventData(std::move(eventData));
}

void AddAppInstallInfoStep::ProcessEventData(EventData eventData) {
  eventData.Set("first_open_time", _appInstallHandler->FirstOpenTime());
  EventsProcessorStep::ProcessEventData(std::move(eventData));
}

void AddAppRunInfoStep::ProcessEventData(EventData eventData) {
  eventData.Set("app_run_count", _appRunHandler->AppRunCount());
  // AddAppInstallInfoStep sets this same key, from its own handler.
  eventData.Set("first_open_time", _appRunHandler->AppFirstOpenTime());
  EventsProcessorStep::ProcessEventData(std::move(eventData));
}

}  // namespace Game::Core::Service::Analytics
