/*
 * Derives the clock from the device's time and the last server time, and runs callbacks from a
 * list sorted by time stamp. UpdateTime drives the callbacks, while the clock is computed afresh
 * on each request.
 */
#include "framework/time/time_service.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/clock.h"

namespace Game::Core {
namespace {

template <class Unit>
std::int64_t DeviceTime() {
  return std::chrono::duration_cast<Unit>(Engine::Time::UtcNow().time_since_epoch()).count();
}

}  // namespace

void TimeService::UpdateCurrentTime(int timeStamp) {
  _serverTimeStamp = timeStamp;
  _clientTimeStampOffset = DeviceTime<std::chrono::seconds>();
}

int TimeService::GetCurrentTime() const {
  // If the server gave 1000 when the device showed 5000, then at 5030 this is 5030 + 1000 - 5000 =
  // 1030. Before the first server time both fields are 0, which leaves the device's time.
  return static_cast<int>(DeviceTime<std::chrono::seconds>() + _serverTimeStamp -
                          _clientTimeStampOffset);
}

std::int64_t TimeService::GetTimeStampMilliseconds() const {
  return DeviceTime<std::chrono::milliseconds>();
}

std::uint32_t TimeService::AddCallback(Engine::Handler<> callback, std::uint32_t timeStamp) {
  // The upper bound lies behind equal time stamps, which keeps callbacks for the same second in
  // the order they were added.
  const auto place =
      std::ranges::upper_bound(_activeEntries, timeStamp, {}, &TimeCallbackEntry::timeStamp);
  _activeEntries.insert(place, {++_entryId, timeStamp, std::move(callback)});
  return _entryId;
}

void TimeService::RemoveCallback(std::uint32_t id) {
  std::erase_if(_activeEntries, [id](const auto& entry) { return entry.id == id; });
}

void TimeService::UpdateTime(float deltaTime) {
  if (!_ticker.Advance(deltaTime)) return;
  const int now = GetCurrentTime();
  // Walks a copy, because a callback may add or remove entries. One added meanwhile waits for a
  // later pass.
  for (const auto& entry : std::vector(_activeEntries)) {
    // The list is sorted, so the first entry that is not due ends the pass. The comparison is by
    // value although the signs of the types differ.
    if (std::cmp_less(now, entry.timeStamp)) return;
    // An earlier callback may have removed it.
    const auto pending = std::ranges::find(_activeEntries, entry.id, &TimeCallbackEntry::id);
    if (pending == _activeEntries.end()) continue;
    // Taken out before the call, so that it runs only once.
    _activeEntries.erase(pending);
    entry.callback();
  }
}

}  // namespace Game::Core
