#pragma once

#include <memory>

#include "framework/runtime/runtime_service.h"
#include "framework/services/service.h"
#include "rules/game/model.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/notification_drivers.h"

namespace Game::Core::Service {

/// The key under which the notification service is registered.
class INotificationService : public IInitializableService {};

/// Schedules the game data's notifications whenever the application is paused, cancels them when it
/// resumes, and runs the action of one that is clicked.
class NotificationService : public INotificationService {
 public:
  /// Clicks are taken only once the analytics service has started, as their actions may report.
  NotificationService(IRuntimeService& runtimeService,
                      Analytics::IAnalyticsService& analyticsService, Model::Model& model);

  /// Needs the game data and the user.
  void Init() override;

 private:
  void OnAppPausedHandler(bool isPaused);
  void CheckUserTurnedOffNotifications();
  void CreateNotifications();
  void CheckUserClickNotification(const NotificationData& notificationData);

  IRuntimeService& _runtimeService;
  Model::Model& _model;
  std::unique_ptr<INotificationDriver> _notificationDriver;
};

}  // namespace Game::Core::Service
