#pragma once

#include <chrono>
#include <string>

#include "engine/core/event.h"
#include "engine/sdk/notification_sdk.h"

namespace Game::Core::Service {

/// What comes with a click on a notification.
struct NotificationData {
  bool hasData = false;
  /// The id of the notification in the game data.
  std::string notificationId;
};

/// What the game attaches to a notification, as a record.
struct NotificationMetaData {
  std::string notificationId;
};

/// The notification service's way to the device.
class INotificationDriver {
 public:
  virtual ~INotificationDriver() = default;

  Engine::Event<const NotificationData&> OnClickedNotification;

  virtual bool IsNotificationsEnabled() const = 0;
  virtual void Initialize() = 0;
  /// One that repeats comes every 24 hours.
  virtual void SendNotification(const std::string& notificationId, const std::string& title,
                                const std::string& body, std::chrono::sys_seconds startDateTime,
                                bool repeat) = 0;
  virtual void CancelAllNotifications() = 0;
};

/// The driver over the engine's local notifications.
class UniversalMobileNotificationDriver : public INotificationDriver, public Engine::Tracked {
 public:
  /// The key of the user data under which a notification carries its id in the game data.
  static constexpr const char* NOTIFICATION_ID_KEY = "notificationId";

  UniversalMobileNotificationDriver();

  bool IsNotificationsEnabled() const override;
  void Initialize() override { _notificationManager.Initialize(); }
  void SendNotification(const std::string& notificationId, const std::string& title,
                        const std::string& body, std::chrono::sys_seconds startDateTime,
                        bool repeat) override;
  void CancelAllNotifications() override { _notificationManager.CancelAll(); }

  /// The engine's id for the next notification. None is given twice in one run.
  int GetNextId() { return _notificationId++; }

 private:
  void OnNotificationClickedHandler(const Engine::LocalNotification& received);

  Engine::INotificationSdk& _notificationManager;
  int _notificationId = 0;
};

/// The driver of a platform that has no local notifications. It only warns.
class DefaultNotificationDriver : public INotificationDriver {
 public:
  bool IsNotificationsEnabled() const override { return false; }
  void Initialize() override { Warn(); }
  void SendNotification(const std::string& /*notificationId*/, const std::string& /*title*/,
                        const std::string& /*body*/, std::chrono::sys_seconds /*startDateTime*/,
                        bool /*repeat*/) override {
    Warn();
  }
  void CancelAllNotifications() override { Warn(); }

 private:
  static void Warn();
};

}  // namespace Game::Core::Service
