/*
 * Keeps the device's schedule in step with the application's state: each pause or resume clears
 * it, and a pause then fills it again from the game data. Clicks come back through the driver, are
 * matched to an entry by id, and run that entry's action for the current user.
 */
#include "services/notifications/notification_service.h"

#include <fmt/core.h>

#include <string>

#include "engine/codec/utf_helper.h"
#include "engine/device/android_helper.h"
#include "rules/game/game_data.h"
#include "services/notifications/notifications.h"

namespace Game::Core::Service {
namespace {

namespace AndroidHelper = Veldra::Helpers::AndroidHelper;
namespace UtfHelper = Veldra::Helpers::UtfHelper;
using Data::Required;

/// The last version of Android that cannot show every character in a notification.
constexpr int LAST_SDK_LEVEL_WITHOUT_EMOJI = 22;

const Data::Notifications::Notifications& NotificationsOf(const Model::Model& model) {
  return Required(Required(model.Game(), "The game data").Notifications(), "notifications");
}

// Escapes the text up to and including SDK level 22; from 23 on it is returned as it is.
std::string ShowableText(const Data::LocaleString& text) {
  return AndroidHelper::GetSdkLevel() <= LAST_SDK_LEVEL_WITHOUT_EMOJI
             ? UtfHelper::EscapeUtf32Chars(text.ToString())
             : text.ToString();
}

}  // namespace

NotificationService::NotificationService(IRuntimeService& runtimeService,
                                         Analytics::IAnalyticsService& analyticsService,
                                         Model::Model& model)
    : _runtimeService(runtimeService),
      _model(model),
      _notificationDriver(std::make_unique<UniversalMobileNotificationDriver>()) {
  analyticsService.OnCompletedEvent.Add(this, [this](IInitializableService& /*analytics*/) {
    // The handler is added before the driver is initialized, so that a click reported during
    // initialization already has a listener.
    _notificationDriver->OnClickedNotification.Add(
        this, &NotificationService::CheckUserClickNotification);
    _notificationDriver->Initialize();
  });
}

void NotificationService::Init() {
  _runtimeService.OnAppPaused.Add(this, &NotificationService::OnAppPausedHandler);
  // Takes the resume path by hand, as the subscription above only hears of later changes. It
  // clears what is still scheduled.
  if (!_runtimeService.Paused()) OnAppPausedHandler(false);
  OnCompletedEvent(*this);
}

void NotificationService::OnAppPausedHandler(bool isPaused) {
  // Done on a pause too, so that the new schedule replaces the old one and two pause notices in a
  // row do not double it.
  _notificationDriver->CancelAllNotifications();
  if (!isPaused) return;
  CheckUserTurnedOffNotifications();
  CreateNotifications();
}

void NotificationService::CheckUserTurnedOffNotifications() {
  if (_notificationDriver->IsNotificationsEnabled()) return;
  const auto& notifications = NotificationsOf(_model);
  // The turn-off action can set this parameter for the user, which ends the repeats at later
  // pauses.
  if (notifications.NotificationsDisabled().GetValue(_model.User())) return;
  notifications.OnNotificationsTurnOffAction().Invoke("on_notifications_turn_off_action",
                                                      _model.User());
}

void NotificationService::CreateNotifications() {
  const auto& user = _model.User();
  for (const auto* entry : NotificationsOf(_model).List()) {
    // An empty entry is an error here, whereas the click handler skips it.
    const auto& notification = Required(entry, "An entry of the list of notifications");
    if (!notification.Available().Validate(user)) continue;

    auto& strategy = notification.TimeStrategy();
    // The excluded intervals are generated for this user before the schedule is asked for, and
    // anew at each pause.
    strategy.GenerateExcludedIntervals(user);
    // One entry may be sent several times: a schedule of three dates makes three device
    // notifications, all with the same game data id, so a click on any of them runs the same
    // action.
    for (const auto& [dateTime, needRepeat] : strategy.GetNotificationSchedule(user)) {
      _notificationDriver->SendNotification(notification.Id(), ShowableText(notification.Title()),
                                            ShowableText(notification.Body()), dateTime,
                                            needRepeat);
    }
  }
}

void NotificationService::CheckUserClickNotification(const NotificationData& notificationData) {
  if (!notificationData.hasData) return;
  for (const auto* notification : NotificationsOf(_model).List()) {
    // The loop does not stop at a match, so entries that share an id would all run their actions.
    // An id that is no longer in the list runs none.
    if (notification && notification->Id() == notificationData.notificationId) {
      notification->OnClickAction().Invoke(
          fmt::format("notification {}'s on_click_action", notification->Id()), _model.User());
    }
  }
}

}  // namespace Game::Core::Service
