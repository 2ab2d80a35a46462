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
/// it and the save that follows the action includes it.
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

  /// Starts the timer. One that is running keeps its start, unless its own tick action asks. It is
  /// stopped instead if the start time is 0 or less, or if such a run would be over by now. `tick`
  /// is as for `TimerInfo::Start`.
  void UpdateUserTimer(Timer& timer, int startTime, int tick = 0);
  /// Does nothing if the timer is not running.
  void StopTimer(Timer& timer);

  /// Resumes saved runs. A null record stops the timer of its id.
  void UpdateUserTimers(const Records& data);
  /// Applies the starts and stops that an overlay's model has recorded.
  void UpdateUserTimers(const UserTimersModel& data);
  /// Adds the running records, the first due first.
  void WriteTo(Records& timers) const;

  /// An exception from one timer's action is logged, and the other timers are still updated.
  void UpdateTime(float deltaTime) override;
  bool Completed() const override { return false; }

 private:
  std::vector<TimerInfo*> ActiveByDueTime() const;
  void MoveToBack(TimerInfo& info);
  void Resume(const TimerInfo& record);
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
