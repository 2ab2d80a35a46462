#pragma once

#include <cstdint>
#include <string>

#include "data/model/generated.h"
#include "engine/core/event.h"

namespace Game::Data::Timer {
class Timer;
}

namespace Game::Data::User {

class User;

/// One user's run of one timer, and the record of it in the profile. Times are seconds of the time
/// service's clock: 0 in a record that never ran, and `NO_TIME` after a stop.
class TimerInfo : public Generated<TimerInfo> {
 public:
  static constexpr std::string_view CLASS_ID = "timer_info";
  static void Describe(Fields<TimerInfo>& fields);

  static constexpr int NO_TIME = -1;

  /// Raised on the start, on every new tick and on the stop. A handler that throws is logged, and
  /// the others still hear.
  Engine::Event<> EventChanged;

  Data::Timer::Timer& Timer() const { return Required(_timer, "timer"); }
  void SetTimer(Data::Timer::Timer& timer) { _timer = &timer; }
  const std::string& Id() const;

  bool Active() const { return _active; }
  int StartTime() const { return _startTime; }
  /// The whole periods that had passed at the last update.
  int Tick() const { return _tick; }
  std::int64_t NextUpdateTime() const { return _nextUpdateTime; }
  /// The seconds to the end of the run's first period; negative once that is past.
  int GetTimeLeft(int currentTime) const;

  /// `tick` counts the periods that have been acted on already, for a run that is resumed. Throws
  /// `std::logic_error` if the timer is running.
  void Start(int startTime, int tick = 0);
  /// Begins a new run in place of any current one, whose stop action does not run.
  void Restart(int startTime, int tick = 0);
  /// Runs the stop action. Throws `std::logic_error` if the timer is not running.
  void Stop(User& user);

  /// Runs the tick action once, however many periods have ended since the last update. False means
  /// that the last period is over, and that the caller is to stop the timer.
  [[nodiscard]] bool Update(User& user, int timeSeconds);

 private:
  void Changed() const;
  /// Marks so many periods as acted on.
  void Reach(int tick);

  Data::Timer::Timer* _timer = nullptr;
  int _startTime = 0;
  int _tick = 0;
  bool _active = false;
  int _lastTick = 0;
  std::int64_t _nextUpdateTime = 0;
};

}  // namespace Game::Data::User
