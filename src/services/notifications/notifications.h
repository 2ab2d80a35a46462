#pragma once

#include <vector>

#include "data/model/locale_string.h"
#include "data/model/static_object.h"
#include "rules/actions/user_action.h"
#include "services/notifications/time_strategies.h"

namespace Game::Data::Notifications {

/// A message for a player who has left the game: what it says, to whom, when, and what happens if
/// it brings them back.
class Notification : public Generated<Notification, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "notification";
  static void Describe(Fields<Notification>& fields) {
    fields.Key("available", &Notification::_available)
        .Key("notification_time_strategy", &Notification::_timeStrategy)
        .Key("on_click_action", &Notification::_onClickAction)
        .Locale("title", &Notification::_title)
        .Locale("body", &Notification::_body);
  }
  using Generated::Generated;

  const LocaleString& Title() const { return _title; }
  const LocaleString& Body() const { return _body; }
  /// Asked when the notification is scheduled, not when it is shown.
  const Condition::Condition& Available() const { return Required(_available, "available"); }
  NotificationTimeStrategy& TimeStrategy() const {
    return Required(_timeStrategy, "notification_time_strategy");
  }
  Actions::DefaultUserAction& OnClickAction() const {
    return Required(_onClickAction, "on_click_action");
  }

 private:
  Condition::Condition* _available = nullptr;
  NotificationTimeStrategy* _timeStrategy = nullptr;
  Actions::DefaultUserAction* _onClickAction = nullptr;
  LocaleString _title;
  LocaleString _body;
};

/// All of the game's notifications.
class Notifications : public Generated<Notifications, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "notifications";
  static void Describe(Fields<Notifications>& fields) {
    fields.Key("list", &Notifications::_list)
        .Key("on_notifications_turn_off_action", &Notifications::_onNotificationsTurnOffAction)
        .Param("notifications_disabled", &Notifications::_notificationsDisabled);
  }
  using Generated::Generated;

  const std::vector<Notification*>& List() const { return _list; }
  /// Runs at every pause on a device that shows none, until it sets `NotificationsDisabled`.
  Actions::DefaultUserAction& OnNotificationsTurnOffAction() const {
    return Required(_onNotificationsTurnOffAction, "on_notifications_turn_off_action");
  }
  const ParamBool& NotificationsDisabled() const { return _notificationsDisabled; }

 private:
  std::vector<Notification*> _list;
  Actions::DefaultUserAction* _onNotificationsTurnOffAction = nullptr;
  ParamBool _notificationsDisabled;
};

}  // namespace Game::Data::Notifications
