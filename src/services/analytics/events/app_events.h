#pragma once

#include "services/analytics/events/event.h"

namespace Game::Core::Service::Analytics {

/// The first run of an installation.
class AppFirstOpenEvent : public Event {
 public:
  std::optional<std::string> EventName() const override { return "first_open"; }
};

/// The game has come into view: on its first run, or after a pause.
class AppViewEvent : public Event {
 public:
  std::optional<std::string> EventName() const override { return "app_view"; }
};

/// The start of a session.
class SessionStartEvent : public Event {
 public:
  std::optional<std::string> EventName() const override { return "session"; }
};

/// The start of an installation's first session.
class UserEngagementEvent : public Event {
 public:
  std::optional<std::string> EventName() const override { return "user_engagement"; }
};

/// The hardware that the game runs on, as it is when the event is sent.
class DeviceInfoEvent : public Event {
 public:
  /// A charge from 0 to 1 in per cent, halves going to the even number; 0 if it is not known.
  static int BatteryPercent(float level);

  std::optional<std::string> EventName() const override { return "device_info"; }
  void SetParams(EventData& eventData) const override;
};

}  // namespace Game::Core::Service::Analytics
