/*
 * Formats durations and large numbers as short display text. The time functions split the seconds
 * into units with chrono and choose which to show, while CropValue picks a suffix by size and
 * rounds what is left. Only GetTimeShort needs the locale service, which it reaches through Amount
 * for the unit names.
 */
#include "data/util/string_util.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "data/config/locale_service.h"
#include "framework/services/service_locator.h"

namespace Game::Core::Util::StringUtil {
namespace {

constexpr double THOUSAND = 1e3;
constexpr double TENTH_OF_MILLION = 1e5;
constexpr double MILLION = 1e6;
constexpr double BILLION = 1e9;

/// A count of one unit of time, with the term that names the unit.
struct Amount {
  long count;
  const char* term;

  std::string Text() const {
    const auto& locale = RequireService<Service::Locale::ILocaleService>();
    // A term with no translation leaves the bare number.
    return fmt::format("{}{}", count, locale.GetLocalized(term).value_or(""));
  }
};

std::string TwoUnits(Amount larger, Amount smaller) {
  return smaller.count > 0 ? larger.Text() + " " + smaller.Text() : larger.Text();
}

/// Adding zero keeps a small negative number from reading "-0".
double Rounded(double value) { return std::nearbyint(value) + 0.0; }

}  // namespace

std::string GetTimeShort(int time) {
  const std::chrono::seconds total(time);
  const auto wholeDays = std::chrono::floor<std::chrono::days>(total);
  const std::chrono::hh_mm_ss rest(total - wholeDays);
  const Amount days{wholeDays.count(), "time.short.days"};
  const Amount hours{rest.hours().count(), "time.short.hours"};
  const Amount minutes{rest.minutes().count(), "time.short.minutes"};
  const Amount seconds{rest.seconds().count(), "time.short.seconds"};

  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the days and hours are shown
  // and the rest dropped; 86460 seconds show the day alone, as the hours are zero.
  if (days.count > 0) return TwoUnits(days, hours);
  if (hours.count > 0) return TwoUnits(hours, minutes);
  if (minutes.count > 0) return TwoUnits(minutes, seconds);
  return seconds.Text();
}

std::string GetTimeDigitalWatch(int time, bool precise, bool daysAsHours) {
  const std::chrono::seconds total(time);
  // 90000 seconds give 25:00 with days as hours, or 01:00 once the whole day is taken off.
  const std::chrono::hh_mm_ss shown(daysAsHours ? total : total % std::chrono::days(1));
  const auto hours = shown.hours().count();
  const auto minutes = shown.minutes().count();
  const auto seconds = shown.seconds().count();

  if (precise) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  if (hours > 0) return fmt::format("{:02}:{:02}", hours, minutes);
  return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::string CropValue(float value) {
  if (value < THOUSAND) return fmt::format("{}", Rounded(value));
  if (value < TENTH_OF_MILLION) return fmt::format("{}K", Rounded(value / THOUSAND));
  // Rounding in tenths of a million keeps one decimal: 340000 becomes 3.4, then 3, then 0.3M.
  if (value < MILLION) return fmt::format("{}M", Rounded(value / TENTH_OF_MILLION) / 10);
  if (value < BILLION) return fmt::format("{}M", Rounded(value / MILLION));
  return fmt::format("{}B", Rounded(value / BILLION));
}

}  // namespace Game::Core::Util::StringUtil
