#pragma once

#include <cstdint>
#include <vector>

#include "framework/runtime/runtime_client.h"
#include "framework/runtime/second_ticker.h"
#include "framework/services/service.h"

namespace Game::Core {

/// The game's clock, in whole seconds since 1970-01-01 UTC: the device's, corrected by the last
/// time that a server gave.
class ITimeService : public IRuntimeClient, public virtual IService {
 public:
  /// From now on the clock runs from this server time, at the device's pace.
  virtual void UpdateCurrentTime(int timeStamp) = 0;
  virtual int GetCurrentTime() const = 0;
  /// By the device alone, without the server's correction.
  virtual std::int64_t GetTimeStampMilliseconds() const = 0;

  /// Calls back once, within about a second of the clock reaching the time stamp. Returns an id
  /// for `RemoveCallback`, never 0.
  virtual std::uint32_t AddCallback(Engine::Handler<> callback, std::uint32_t timeStamp) = 0;
  virtual void RemoveCallback(std::uint32_t id) = 0;
};

/// A callback that waits for its time.
struct TimeCallbackEntry {
  std::uint32_t id = 0;
  std::uint32_t timeStamp = 0;
  Engine::Handler<> callback;
};

/// The time service. Its callbacks need it to be a client of the runtime service; its clock does
/// not. Callbacks for the same second run in the order they were added.
class TimeService : public ITimeService {
 public:
  void UpdateCurrentTime(int timeStamp) override;
  int GetCurrentTime() const override;
  std::int64_t GetTimeStampMilliseconds() const override;

  std::uint32_t AddCallback(Engine::Handler<> callback, std::uint32_t timeStamp) override;
  void RemoveCallback(std::uint32_t id) override;

  void UpdateTime(float deltaTime) override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) { _completed = completed; }

 private:
  int _serverTimeStamp = 0;
  std::int64_t _clientTimeStampOffset = 0;  ///< The device's time when the server's was given.
  std::vector<TimeCallbackEntry> _activeEntries;  ///< By time stamp.
  std::uint32_t _entryId = 0;
  SecondTicker _ticker;
  bool _completed = false;
};

}  // namespace Game::Core
