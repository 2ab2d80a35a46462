/*
 * Turns the game's notifications into the engine's and clicks on them back into ids of the game
 * data. The id makes the round trip in the user data: SendNotification stores it there, and the
 * click handler reads it back.
 */
#include "services/notifications/notification_drivers.h"

#include <utility>

#include "engine/core/log.h"

namespace Game::Core::Service {

UniversalMobileNotificationDriver::UniversalMobileNotificationDriver()
    : _notificationManager(Engine::INotificationSdk::Current()) {
  _notificationManager.OnClicked.Add(
      this, &UniversalMobileNotificationDriver::OnNotificationClickedHandler);
}

bool UniversalMobileNotificationDriver::IsNotificationsEnabled() const {
  // Both must hold; either one alone counts as disabled.
  return _notificationManager.AreEnabled() && _notificationManager.AreAllowed();
}

void UniversalMobileNotificationDriver::SendNotification(const std::string& notificationId,
                                                         const std::string& title,
                                                         const std::string& body,
                                                         std::chrono::sys_seconds startDateTime,
                                                         bool repeat) {
  // The engine's id counts from 0 in each run, so it cannot tell which entry of the game data was
  // clicked; the user data can.
  Engine::LocalNotification notification{.id = GetNextId(),
                                         .title = title,
                                         .body = body,
                                         .userData = {{NOTIFICATION_ID_KEY, notificationId}},
                                         .fireTime = startDateTime};
  if (repeat) notification.repeatInterval = std::chrono::days(1);
  _notificationManager.Schedule(std::move(notification));
}

void UniversalMobileNotificationDriver::OnNotificationClickedHandler(
    const Engine::LocalNotification& received) {
  NotificationData data;
  if (const auto id = received.userData.find(NOTIFICATION_ID_KEY); id != received.userData.end()) {
    data = {.hasData = true, .notificationId = id->second};
  }
  // Raised even when the key is absent. Listeners then get hasData false and an empty id, and have
  // to check the flag first.
  OnClickedNotification(data);
}

void DefaultNotificationDriver::Warn() {
  Engine::Log::Warning("Current platform is not supporting local notification messages!");
}

}  // namespace Game::Core::Service
