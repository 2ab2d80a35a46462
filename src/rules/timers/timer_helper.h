#pragma once

#include <utility>

#include "framework/runtime/runtime_client.h"
#include "rules/timers/timer.h"

namespace Game::Core::Model::Timers {

/// The base of a countdown for a display: a runtime client that reports the seconds to show.
class TimeHelper : public IRuntimeClient {
 public:
  explicit TimeHelper(Engine::Handler<int> updateTimeFunc)
      : _updateTimeFunc(std::move(updateTimeFunc)) {}

  void Start();
  void Stop();

  virtual void Activate() {}
  virtual void Deactivate() { Stop(); }
  /// Deactivates it for good.
  virtual void Destroy();

  void UpdateTime(float /*deltaTime*/) override {}
  bool Completed() const override { return _completed; }

 protected:
  Engine::Handler<int> _updateTimeFunc;
  /// The frame time since the last report, in seconds.
  double _updTime = 0;

 private:
  bool _completed = false;
};

/// Counts a user's timer down, once a second while it runs: the rest of its first period, and one
/// more period for each of its expiring items beyond the first.
class TimerHelper : public TimeHelper {
 public:
  TimerHelper(Data::User::UserModel& user, Data::Timer::Timer& timer,
              Engine::Handler<int> updateTimeFunc)
      : TimeHelper(std::move(updateTimeFunc)), _user(user), _timer(timer) {}

  Data::Timer::Timer& Timer() const { return _timer; }

  void Activate() override;
  void Deactivate() override;
  void UpdateTime(float deltaTime) override;

 private:
  Data::User::TimerInfo& Record() const { return _user.TimersModel().GetUserTimer(_timer); }
  void OnTimerChanged();
  void Report() const;

  Data::User::UserModel& _user;
  Data::Timer::Timer& _timer;
  bool _activated = false;
};

}  // namespace Game::Core::Model::Timers
