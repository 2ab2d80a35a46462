#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/runtime_client.h"
#include "framework/runtime/second_ticker.h"
#include "rules/timers/timer_info.h"

namespace Game::Core::Model::Timers {

/// One user's timers. As a client of the runtime service it updates, once a second, the records
/// that are due. A timer counts as running while its own tick action runs, so that action may stop
/// it, or begin a new run of it, and the save that follows the action includes it.
class UserTimersModel : public IRuntimeClient {
 public:
  using Timer = Data::Timer::Timer;
  using TimerInfo = Data::User::TimerInfo;
  /// By timer id.
  using Records = Util::OrderedMap<std::string, TimerInfo*>;

  explicit UserTimersModel(Data::User::User& user) : _user(user) {}

  /// Raised for every record that a check has updated.
  Engine::Event<TimerInfo&> EventTimerTick;

  static int ServerTime();

  /// The timer's record, which is made idle on first request and stays.
  TimerInfo& GetUserTimer(Timer& timer);
  bool IsRunning(const Timer& timer) const;

  /// Starts the timer. One that is running keeps its start. It is stopped instead if the start time
  /// is 0 or less, or if such a run would be over by now. `tick` is as for `TimerInfo::Start`.
  void UpdateUserTimer(Timer& timer, int startTime, int tick = 0) {
    Apply(timer, startTime, tick, /*restart=*/false);
  }
  /// Does nothing if the timer is not running.
  void StopTimer(Timer& timer);

  /// Resumes saved runs. A null record stops the timer of its id.
  void UpdateUserTimers(const Records& data);
  /// Applies the starts and stops that an overlay's model has recorded. The run of a timer's own
  /// tick action may begin a new run of that timer.
  void UpdateUserTimers(const UserTimersModel& data);
  /// Adds the running records, the first due first.
  void WriteTo(Records& timers) const;

  /// An exception from one timer's action is logged, and the other timers are still updated.
  void UpdateTime(float deltaTime) override;
  bool Completed() const override { return false; }

 private:
  std::vector<TimerInfo*> ActiveByDueTime() const;
  void MoveToBack(TimerInfo& info);
  /// As `UpdateUserTimer`, but a running timer begins a new run if `restart`.
  void Apply(Timer& timer, int startTime, int tick, bool restart);
  void Resume(const TimerInfo& record, bool restart = false);
  /// Whether the overlay is that of the checked timer's tick action, as it commits.
  bool IsCheckedTickRun(const Data::User::User& overlay) const;
  void Check(TimerInfo& info, int now);

  Data::User::User& _user;
  Util::OrderedMap<std::string, std::unique_ptr<TimerInfo>> _timerByData;
  /// The running records. Their order decides between those that are due in the same second.
  std::vector<TimerInfo*> _activeTimers;
  /// The record whose actions are running, during a check.
  const TimerInfo* _checked = nullptr;
  SecondTicker _ticker;
};

}  // namespace Game::Core::Model::Timers
