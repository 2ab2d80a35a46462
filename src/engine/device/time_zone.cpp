/*
 * Converts between UTC and local time using the offset the C library gives for a moment. The way
 * back has to guess that offset, then check the guess by converting forward again.
 */
#include "engine/device/time_zone.h"

#include <ctime>

namespace Engine {

std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point moment) {
  tzset();  // The zone may have been changed since launch.
  const std::time_t time = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

std::chrono::local_seconds ToLocalTime(std::chrono::sys_seconds moment) {
  return std::chrono::local_seconds(moment.time_since_epoch() + UtcOffset(moment));
}

std::chrono::sys_seconds FromLocalTime(std::chrono::local_seconds time) {
  constexpr std::chrono::days DAY{1};
  const std::chrono::sys_seconds asUtc(time.time_since_epoch());
  // The offsets a day either side differ only around a change of the clocks.
  const auto byEarlierOffset = asUtc - UtcOffset(asUtc - DAY);
  const auto byLaterOffset = asUtc - UtcOffset(asUtc + DAY);
  // The later offset wins only if it alone reproduces the time. When clocks go from +1 to +2 at
  // 02:00, a skipped 02:30 matches neither, so the earlier offset gives 01:30 UTC, shown as 03:30.
  const bool isAfterChange =
      ToLocalTime(byEarlierOffset) != time && ToLocalTime(byLaterOffset) == time;
  return isAfterChange ? byLaterOffset : byEarlierOffset;
}

}  // namespace Engine
