#include "engine/device/time_zone.h"

#include <ctime>

namespace Engine {

std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point moment) {
  tzset();  // The zone may have been changed since launch.
  const std::time_t time = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace Engine
