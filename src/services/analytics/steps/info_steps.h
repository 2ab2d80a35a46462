#pragma once

#include <string>

#include "services/analytics/handlers/launch_handlers.h"
#include "services/analytics/handlers/session_handler.h"
#include "services/analytics/steps/processor_step.h"

namespace Game::Core::Service::Analytics {

/// Adds which build of the game this is.
class AddAppInfoStep : public EventsProcessorStep {
 public:
  AddAppInfoStep();

  void ProcessEventData(EventData eventData) override;

 private:
  std::string _appId;
  std::string _appVersion;
  std::string _appInstaller;
  bool _appIsDevBuild;
};

enum class DeviceType { Phone, Tablet, Editor };

/// Adds who plays and on what, as things stood when the step was made.
class AddSystemInfoStep : public EventsProcessorStep {
 public:
  /// A tablet is a large screen that is less than twice as long as it is wide. Sizes are in pixels.
  static DeviceType ClassifyScreen(int width, int height, float dpi);

  AddSystemInfoStep();

  void ProcessEventData(EventData eventData) override;

 private:
  std::string _userId;
  std::string _deviceUniqueIdentifier;
  std::string _deviceModel;
  std::string _deviceOs = "android";  ///< The statistics server files this game under that system.
  std::string _deviceOsVersion;
  std::string _deviceLanguage;
  DeviceType _deviceType;
  int _deviceTimeZoneOffsetSeconds;
};

/// Adds the session and the time, as they are when the event gets here, after any hold. The event
/// may start a session, whose own events then overtake it.
class AddSessionInfoStep : public EventsProcessorStep {
 public:
  explicit AddSessionInfoStep(SessionHandler& sessionHandler) : _sessionHandler(&sessionHandler) {}

  void ProcessEventData(EventData eventData) override;

 private:
  SessionHandler* _sessionHandler;
};

/// Adds when the game was first opened.
class AddAppInstallInfoStep : public EventsProcessorStep {
 public:
  explicit AddAppInstallInfoStep(const AppInstallHandler& appInstallHandler)
      : _appInstallHandler(&appInstallHandler) {}

  void ProcessEventData(EventData eventData) override;

 private:
  const AppInstallHandler* _appInstallHandler;
};

/// Adds how often the game has been run, and when first.
class AddAppRunInfoStep : public EventsProcessorStep {
 public:
  explicit AddAppRunInfoStep(const AppRunHandler& appRunHandler) : _appRunHandler(&appRunHandler) {}

  void ProcessEventData(EventData eventData) override;

 private:
  const AppRunHandler* _appRunHandler;
};

}  // namespace Game::Core::Service::Analytics
