#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "data/model/static_object.h"
#include "rules/accessors/abstract_accessor.h"

namespace Game::Data::Notifications {

/// A moment. Its time of day is the one that the device's clock shows then.
using DateTime = std::chrono::sys_seconds;
/// The time that a clock shows, counted from 00:00:00.
using DayTime = std::chrono::seconds;

/// A stretch of the day, both ends included, in which the player is left alone.
struct ExcludedInterval {
  DayTime fromTime{};
  DayTime toTime{};
};

/// One entry of a schedule.
struct NotificationInfo {
  DateTime notificationDateTime;
  /// Whether it comes again every 24 hours.
  bool needRepeat = false;
};

/// Quiet hours, in seconds after local midnight. They run over midnight if they end before they
/// start.
class ExcludedTimePeriod : public Generated<ExcludedTimePeriod, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "excluded_time_period";
  static void Describe(Fields<ExcludedTimePeriod>& fields) {
    fields.Key("from", &ExcludedTimePeriod::_from).Key("to", &ExcludedTimePeriod::_to);
  }
  using Generated::Generated;

  DayTime From(const BaseUser& user) const;
  DayTime To(const BaseUser& user) const;

 private:
  Actions::AbstractIntAccessor* _from = nullptr;
  Actions::AbstractIntAccessor* _to = nullptr;
};

/// Decides when a notification is shown. A time that falls into an excluded period is put off until
/// a second after that or, if the strategy mutes, dropped.
class NotificationTimeStrategy : public Generated<NotificationTimeStrategy> {
 public:
  static constexpr std::string_view CLASS_ID = "notification_time_strategy";
  static void Describe(Fields<NotificationTimeStrategy>& fields) {
    fields.Key("repeat", &NotificationTimeStrategy::_repeat)
        .Key("mute_in_exclude_interval", &NotificationTimeStrategy::_muteInExcludeInterval)
        .Key("excluded_time_periods", &NotificationTimeStrategy::_excludedTimePeriods);
  }

  static constexpr DayTime StartDayTime{0};
  static constexpr DayTime EndDayTime = std::chrono::days(1) - DayTime(1);

  /// Evaluates the excluded periods, which the schedule then keeps to.
  void GenerateExcludedIntervals(const BaseUser& user);
  /// The times from now on. Only the derived kinds have any; this one throws
  /// `NotImplementedError`.
  virtual std::vector<NotificationInfo> GetNotificationSchedule(const BaseUser& user) const;

  bool IsTimeInExcludedIntervals(DayTime checkTime) const;
  /// Also gives the first interval that holds the time.
  bool IsTimeInExcludedIntervals(DayTime checkTime, ExcludedInterval& interval) const;
  static bool IsTimeInInterval(DayTime checkTime, const ExcludedInterval& interval);

 protected:
  bool Repeats() const { return _repeat; }
  bool Mutes() const { return _muteInExcludeInterval; }
  /// The time itself, or the one that it is put off to. None if it is muted, or the whole day is
  /// excluded.
  std::optional<DayTime> AllowedTime(DayTime time) const;

 private:
  bool _repeat = false;
  bool _muteInExcludeInterval = false;
  std::vector<ExcludedTimePeriod*> _excludedTimePeriods;

  std::vector<ExcludedInterval> _excludedIntervals;
};

/// Fires at the next occurrence of each of its times of day. A time is given in seconds after
/// midnight or, from 86400 up, as a Unix time of which only the local time of day counts.
class AbsoluteTimeStrategy : public Generated<AbsoluteTimeStrategy, NotificationTimeStrategy> {
 public:
  static constexpr std::string_view CLASS_ID = "absolute_time_strategy";
  static void Describe(Fields<AbsoluteTimeStrategy>& fields) {
    fields.Key("repeat_start_date_time", &AbsoluteTimeStrategy::_repeatStartDateTime)
        .Key("notification_times", &AbsoluteTimeStrategy::_notificationTimes);
  }

  std::vector<NotificationInfo> GetNotificationSchedule(const BaseUser& user) const override;

 private:
  bool IsBeforeRepeatStart(DateTime moment, const BaseUser& user) const;

  /// A Unix time. A repeating notification that would come before it skips today, and only today.
  Actions::AbstractIntAccessor* _repeatStartDateTime = nullptr;
  std::vector<Actions::AbstractIntAccessor*> _notificationTimes;
};

/// Fires some seconds from now, and then at a steady interval for a day.
class RelativeIntervalTimeStrategy
    : public Generated<RelativeIntervalTimeStrategy, NotificationTimeStrategy> {
 public:
  static constexpr std::string_view CLASS_ID = "relative_interval_time_strategy";
  static void Describe(Fields<RelativeIntervalTimeStrategy>& fields) {
    fields
        .Key("first_notification_time_offset",
             &RelativeIntervalTimeStrategy::_firstNotificationTimeOffset)
        .Key("repeat_interval", &RelativeIntervalTimeStrategy::_repeatInterval);
  }

  std::vector<NotificationInfo> GetNotificationSchedule(const BaseUser& user) const override;

  /// Appends each time that leaves more than an interval before the stop, so that tomorrow's first
  /// does not follow hard on today's last. An interval of nought or less gives none.
  void CreateSchedule(DateTime startDateTime, DateTime stopCheckDateTime,
                      std::chrono::seconds repeatTimeInterval, bool needRepeat,
                      std::vector<NotificationInfo>& resultList) const;

 private:
  Actions::AbstractIntAccessor* _firstNotificationTimeOffset = nullptr;
  Actions::AbstractIntAccessor* _repeatInterval = nullptr;
};

}  // namespace Game::Data::Notifications
