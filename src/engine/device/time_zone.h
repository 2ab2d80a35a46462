#pragma once

#include <chrono>

namespace Engine {

/// How far the local time is ahead of UTC at that moment, daylight saving included.
std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point moment);

/// What the machine's clock and calendar show at that moment.
std::chrono::local_seconds ToLocalTime(std::chrono::sys_seconds moment);

/// The moment at which they show that time. One that daylight saving repeats is taken the first
/// time round, and one that it skips comes as much later as was skipped.
std::chrono::sys_seconds FromLocalTime(std::chrono::local_seconds time);

}  // namespace Engine
