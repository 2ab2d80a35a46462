/*
 * Checks at which local times a strategy, read from a scrap of XML, would notify. The helpers
 * build the XML, and Of reads it, prepares the excluded periods, asks for the schedule and formats
 * each entry in Berlin time. Absolute strategies name times of day, while relative ones count real
 * seconds from now. Entries come in the order the strategy gives them, so the expected lists are
 * not sorted by date.
 */
#include "services/notifications/time_strategies.h"

#include <fmt/chrono.h>
#include <gmock/gmock.h>

#include "support/rules_fixture.h"
#include "support/scoped_environment.h"

namespace Game::Data::Notifications {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int HOUR = 3600;

// Seconds since local midnight. "night" runs from 22:00 to 08:00 and wraps round midnight, as its
// start is larger than its end. "day" fills the rest, from 08:00:01 to 21:59:59, so the two
// together leave no second free.
const std::string PERIODS = R"(
  <excluded_time_period id="night" from="79200" to="28800"/>
  <excluded_time_period id="one_to_two" from="3600" to="7200"/>
  <excluded_time_period id="two_to_half_past" from="7200" to="9000"/>
  <excluded_time_period id="day" from="28801" to="79199"/>)";

std::string Excluding(std::initializer_list<std::string_view> periods) {
  return fmt::format("<excluded_time_periods><element>{}</element></excluded_time_periods>",
                     fmt::join(periods, "</element><element>"));
}

std::string Absolute(std::initializer_list<int> times, const std::string& excluded = "",
                     const std::string& attributes = "") {
  return fmt::format(
      "<absolute_time_strategy {}>{}<notification_times><element>{}</element>"
      "</notification_times></absolute_time_strategy>",
      attributes, excluded, fmt::join(times, "</element><element>"));
}

std::string Relative(int offset, int interval, const std::string& excluded = "",
                     const std::string& attributes = "") {
  return fmt::format(
      R"(<relative_interval_time_strategy first_notification_time_offset="{}" repeat_interval="{}")"
      " {}>{}</relative_interval_time_strategy>",
      offset, interval, attributes, excluded);
}

const std::string MUTED = R"(mute_in_exclude_interval="true")";

/// It is 14:00 on 15 June 2026 in Berlin, two hours ahead of UTC.
class SchedulesTest : public Testing::RulesFixture {
 protected:
  SchedulesTest() { Testing::LoadGameData(PERIODS); }

  /// Each entry's day of the month and local time.
  static std::vector<std::string> Of(const std::string& xml) {
    auto& strategy = Testing::ReadObject<NotificationTimeStrategy>(xml);
    // Must come before the schedule is asked for, which relies on the intervals made here.
    strategy.GenerateExcludedIntervals(User());
    std::vector<std::string> times;
    for (const auto& [moment, repeats] : strategy.GetNotificationSchedule(User())) {
      const auto local = fmt::localtime(std::chrono::system_clock::to_time_t(moment));
      times.push_back(fmt::format("{:%d %H:%M:%S}{}", local, repeats ? " daily" : ""));
    }
    return times;
  }

 private:
  // Set for the whole life of the fixture, because both the strategy and fmt::localtime depend on
  // the zone.
  Testing::ScopedEnvironment _zone{"TZ", "Europe/Berlin"};
};

TEST_F(SchedulesTest, ATimeOfDayIsTodayOnlyIfItIsStillToCome) {
  // It is exactly 14:00:00, and that very second counts as past, so it moves to the 16th while
  // 14:00:01 stays on the 15th.
  EXPECT_THAT(Of(Absolute({14 * HOUR + 1, 14 * HOUR, 86399})),
              ElementsAre("15 14:00:01", "16 14:00:00", "15 23:59:59"));
}

TEST_F(SchedulesTest, OfAUnixTimeOnlyTheLocalTimeOfDayCounts) {
  // 86400 is midnight UTC on 2 January 1970, which was 01:00 in Berlin. Smaller values, such as 14
  // * HOUR above, are taken as the time of day without any shift.
  EXPECT_THAT(Of(Absolute({86400})), ElementsAre("16 01:00:00"));
}

TEST_F(SchedulesTest, AnExcludedTimeIsPutOffUntilJustAfterItsPeriodOrMuted) {
  EXPECT_THAT(Of(Absolute({23 * HOUR}, Excluding({"night"}))), ElementsAre("16 08:00:01"));
  // Both ends belong to the period: 3600 and 7200 are muted, while the seconds on either side,
  // 3599 and 7201, stay.
  EXPECT_THAT(Of(Absolute({3599, 3600, 7200, 7201}, Excluding({"one_to_two"}), MUTED)),
              ElementsAre("16 00:59:59", "16 02:00:01"));
}

TEST_F(SchedulesTest, ARepeatThatStartsLaterSkipsOneDayOnly) {
  const std::string inAWeek = fmt::format(R"(repeat_start_date_time="{}" )", Now() + 7 * 24 * HOUR);

  // 18:00 is still to come today but moves to tomorrow; 09:00 is tomorrow anyway and is not moved
  // again. Without repeat the start date changes nothing.
  EXPECT_THAT(Of(Absolute({18 * HOUR, 9 * HOUR}, "", inAWeek + R"(repeat="true")")),
              ElementsAre("16 18:00:00 daily", "16 09:00:00 daily"));
  EXPECT_THAT(Of(Absolute({18 * HOUR}, "", inAWeek)), ElementsAre("15 18:00:00"));
}

TEST_F(SchedulesTest, AnIntervalStopsShortOfAWholeDay) {
  // The slots at 1, 7 and 13 hours are kept, but not the one at 19, though it is less than a day
  // away. Likewise an hourly interval gives 23 entries, not 24.
  EXPECT_THAT(Of(Relative(HOUR, 6 * HOUR, "", R"(repeat="true")")),
              ElementsAre("15 15:00:00 daily", "15 21:00:00 daily", "16 03:00:00 daily"));
  EXPECT_THAT(Of(Relative(0, HOUR)), SizeIs(23));
}

TEST_F(SchedulesTest, AnIntervalGoesOnFromTheEndOfAnExcludedPeriodOrStepsOverIt) {
  // The first slot is 23:00. Put off, it becomes 08:00:01 and the next is counted from there.
  // Muted, the slots keep their grid: 23:00 and 05:00 are dropped and 11:00 stays.
  EXPECT_THAT(Of(Relative(9 * HOUR, 6 * HOUR, Excluding({"night"}))),
              ElementsAre("16 08:00:01", "16 14:00:01"));
  EXPECT_THAT(Of(Relative(9 * HOUR, 6 * HOUR, Excluding({"night"}), MUTED)),
              ElementsAre("16 11:00:00"));
}

TEST_F(SchedulesTest, TheLastSecondOfTheDayIsQuietThroughout) {
  // The half second puts the slot at 23:59:59.5, between the day's last whole second and midnight.
  // It must still count as night.
  _app.Clock().Advance(0.5);

  EXPECT_THAT(Of(Relative(10 * HOUR - 1, 12 * HOUR, Excluding({"night"}))),
              ElementsAre("16 08:00:01"));
}

TEST_F(SchedulesTest, OneThatCannotAdvanceIsEmpty) {
  // With every second excluded there is no later time to move to, and an interval of zero never
  // moves on. Both must end with an empty list, not an endless search.
  EXPECT_THAT(Of(Absolute({HOUR}, Excluding({"night", "day"}))), IsEmpty());
  EXPECT_THAT(Of(Relative(0, HOUR, Excluding({"night", "day"}))), IsEmpty());
  EXPECT_THAT(Of(Relative(0, 0)), IsEmpty());
}

TEST_F(SchedulesTest, TimesOfDayKeepToTheClockAndIntervalsToRealTimeWhenTheClocksChange) {
  _app.Clock().SetUtc(sys_days(2026y / 3 / 28) + 13h);
  // Clocks jump from 02:00 to 03:00 that night, so 02:30 does not exist and becomes 03:30. Twenty
  // real hours after 14:00 read 11:00 instead of 10:00.
  EXPECT_THAT(Of(Absolute({9 * HOUR, 2 * HOUR + 1800})), ElementsAre("29 09:00:00", "29 03:30:00"));
  EXPECT_THAT(Of(Relative(20 * HOUR, 12 * HOUR)), ElementsAre("29 11:00:00"));

  _app.Clock().SetUtc(sys_days(2026y / 10 / 24) + 12h);
  EXPECT_THAT(Of(Absolute({9 * HOUR})), ElementsAre("25 09:00:00"));
  // Thirteen hours on, it is two o'clock for the second time.
  EXPECT_THAT(Of(Relative(13 * HOUR, 12 * HOUR, Excluding({"two_to_half_past"}))),
              ElementsAre("25 02:30:01"));
}

TEST_F(SchedulesTest, AStrategyThatLacksWhatItNeedsIsAnError) {
  EXPECT_THROW(Of("<notification_time_strategy/>"), Core::Serial::NotImplementedError);
  // The first offset is missing here, and it has no default.
  EXPECT_THROW(Of(R"(<relative_interval_time_strategy repeat_interval="1"/>)"), DataError);
}

}  // namespace
}  // namespace Game::Data::Notifications
