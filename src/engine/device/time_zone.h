#pragma once

#include <chrono>

namespace Engine {

/// How far the local time is ahead of UTC at that moment, daylight saving included.
std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point moment);

}  // namespace Engine
