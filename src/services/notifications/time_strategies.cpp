/*
 * Works out when notifications come, from settings that are evaluated for one user.
 * GenerateExcludedIntervals must run before GetNotificationSchedule: the schedules look only at
 * the intervals it stores, so without it no time counts as excluded, and later changes to the
 * settings stay unseen. Times of day are compared on the device's local clock, while finished
 * moments are in system time. The absolute strategy settles each time of day first and then picks
 * its date; the relative one walks from moment to moment.
 */
#include "services/notifications/time_strategies.h"

#include <algorithm>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/device/time_zone.h"

namespace Game::Data::Notifications {
namespace {

using std::chrono::seconds;

constexpr seconds SECOND{1};
constexpr std::chrono::days DAY{1};

seconds SecondsOf(const Actions::AbstractIntAccessor* accessor, std::string_view key,
                  const BaseUser& user) {
  return seconds(Required(accessor, key).GetValue(user));
}

/// Whole seconds, so that nothing slips through between 23:59:59 and midnight.
DateTime Now() { return std::chrono::floor<seconds>(Engine::Time::UtcNow()); }

std::chrono::local_days DateOf(DateTime moment) {
  return std::chrono::floor<std::chrono::days>(Engine::ToLocalTime(moment));
}

// Counted from local midnight as the clock shows it, so it stays within 0 to 86399 even on a day
// that daylight saving makes longer or shorter.
DayTime TimeOfDay(DateTime moment) { return Engine::ToLocalTime(moment) - DateOf(moment); }

}  // namespace

DayTime ExcludedTimePeriod::From(const BaseUser& user) const {
  return SecondsOf(_from, "from", user);
}

DayTime ExcludedTimePeriod::To(const BaseUser& user) const { return SecondsOf(_to, "to", user); }

void NotificationTimeStrategy::GenerateExcludedIntervals(const BaseUser& user) {
  _excludedIntervals.clear();
  for (const auto* entry : _excludedTimePeriods) {
    const auto& period = Required(entry, "An entry of excluded_time_periods");
    const DayTime from = period.From(user);
    const DayTime to = period.To(user);
    // A period over midnight is split, since IsTimeInInterval needs from <= to. From 79200 to
    // 21600 (22:00 to 06:00) becomes 79200 to 86399 and 0 to 21600. Equal ends give an interval of
    // one second.
    if (to < from) {
      _excludedIntervals.push_back({from, EndDayTime});
      _excludedIntervals.push_back({StartDayTime, to});
    } else {
      _excludedIntervals.push_back({from, to});
    }
  }
}

std::vector<NotificationInfo> NotificationTimeStrategy::GetNotificationSchedule(
    const BaseUser& /*user*/) const {
  throw Core::Serial::NotImplementedError();
}

bool NotificationTimeStrategy::IsTimeInExcludedIntervals(DayTime checkTime) const {
  ExcludedInterval ignored;
  return IsTimeInExcludedIntervals(checkTime, ignored);
}

bool NotificationTimeStrategy::IsTimeInExcludedIntervals(DayTime checkTime,
                                                         ExcludedInterval& interval) const {
  const auto found = std::ranges::find_if(_excludedIntervals, [checkTime](const auto& candidate) {
    return IsTimeInInterval(checkTime, candidate);
  });
  if (found == _excludedIntervals.end()) return false;
  interval = *found;
  return true;
}

bool NotificationTimeStrategy::IsTimeInInterval(DayTime checkTime,
                                                const ExcludedInterval& interval) {
  return interval.fromTime <= checkTime && checkTime <= interval.toTime;
}

std::optional<DayTime> NotificationTimeStrategy::AllowedTime(DayTime time) const {
  // A time that is put off more often than there are intervals is going round in a circle.
  for (std::size_t delays = 0; delays <= _excludedIntervals.size(); ++delays) {
    ExcludedInterval interval;
    if (!IsTimeInExcludedIntervals(time, interval)) return time;
    if (Mutes()) break;
    // The remainder brings a time past midnight back into the day. With quiet hours from 22:00 to
    // 06:00, 80000 goes to 86400, which wraps to 0, and then to 21601, which is free. The caller
    // chooses the date afterwards.
    time = (interval.toTime + SECOND) % DAY;
  }
  return std::nullopt;
}

std::vector<NotificationInfo> AbsoluteTimeStrategy::GetNotificationSchedule(
    const BaseUser& user) const {
  const DateTime now = Now();
  const auto today = DateOf(now);

  std::vector<NotificationInfo> schedule;
  for (const auto* accessor : _notificationTimes) {
    const seconds given = SecondsOf(accessor, "An entry of notification_times", user);
    // A Unix time is reduced to its local time of day: where local time is UTC, 90000 gives 3600,
    // or 01:00.
    const auto time = AllowedTime(given < DAY ? given : TimeOfDay(DateTime(given)));
    if (!time) continue;

    DateTime moment = Engine::FromLocalTime(today + *time);
    // A moment equal to now counts as past, so an entry for 10:00 that is scheduled at exactly
    // 10:00 goes to tomorrow.
    if (moment <= now || IsBeforeRepeatStart(moment, user)) {
      // The day is added to the local date, not to the moment, so the clock time stays the same
      // when daylight saving changes overnight.
      moment = Engine::FromLocalTime(today + DAY + *time);
    }
    schedule.push_back({moment, Repeats()});
  }
  return schedule;
}

bool AbsoluteTimeStrategy::IsBeforeRepeatStart(DateTime moment, const BaseUser& user) const {
  return Repeats() && _repeatStartDateTime &&
         moment < DateTime(seconds(_repeatStartDateTime->GetValue(user)));
}

std::vector<NotificationInfo> RelativeIntervalTimeStrategy::GetNotificationSchedule(
    const BaseUser& user) const {
  const seconds interval = SecondsOf(_repeatInterval, "repeat_interval", user);
  const DateTime start =
      Now() + SecondsOf(_firstNotificationTimeOffset, "first_notification_time_offset", user);

  std::vector<NotificationInfo> schedule;
  CreateSchedule(start, start + DAY, interval, Repeats(), schedule);
  return schedule;
}

void RelativeIntervalTimeStrategy::CreateSchedule(DateTime startDateTime,
                                                  DateTime stopCheckDateTime,
                                                  seconds repeatTimeInterval, bool needRepeat,
                                                  std::vector<NotificationInfo>& resultList) const {
  // With an interval of zero the loop below would stay on the same moment for ever.
  if (repeatTimeInterval < SECOND) return;

  // From a start at 0 with an interval of 21600, the moments are 0, 21600 and 43200; 64800 is left
  // out because 64800 + 21600 is not below 86400. An interval of a day or more therefore gives
  // nothing, not even the start.
  for (DateTime moment = startDateTime; moment + repeatTimeInterval < stopCheckDateTime;) {
    ExcludedInterval interval;
    if (!IsTimeInExcludedIntervals(TimeOfDay(moment), interval)) {
      resultList.push_back({moment, needRepeat});
      moment += repeatTimeInterval;
    } else if (Mutes()) {
      // A muted moment is skipped without shifting the beat: later ones still lie whole intervals
      // from the start.
      moment += repeatTimeInterval;
    } else {
      // In an hour that daylight saving repeats, the interval's end may seem to lie in the past.
      const DateTime after = Engine::FromLocalTime(DateOf(moment) + interval.toTime + SECOND);
      // The moved moment is tested again, as it may have landed in another interval. Later moments
      // are counted from it, not from the original beat.
      moment = std::max(after, moment + SECOND);
    }
  }
}

}  // namespace Game::Data::Notifications
