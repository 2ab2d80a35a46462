#include "rules/timers/timer_info.h"

#include <stdexcept>

#include "data/user/subscriber_guard.h"
#include "rules/timers/timer.h"

namespace Game::Data::User {

void TimerInfo::Describe(Fields<TimerInfo>& fields) {
  fields.Key("timer", &TimerInfo::_timer)
      .Key("startTime", &TimerInfo::_startTime)
      .Key("tick", &TimerInfo::_tick);
}

const std::string& TimerInfo::Id() const { return Timer().Id(); }

int TimerInfo::GetTimeLeft(int currentTime) const {
  return static_cast<int>(std::int64_t{_startTime} + Timer().Duration() - currentTime);
}

void TimerInfo::Start(int startTime, int tick) {
  if (_active) throw std::logic_error("The timer is running already.");
  Restart(startTime, tick);
}

void TimerInfo::Restart(int startTime, int tick) {
  _startTime = startTime;
  _tick = tick;
  Reach(tick);
  _active = true;
  Changed();
}

void TimerInfo::Stop(User& user) {
  if (!_active) throw std::logic_error("The timer is not running.");
  _active = false;
  Changed();
  // A handler may have started the next run already.
  if (!_active) {
    _startTime = NO_TIME;
    _nextUpdateTime = NO_TIME;
  }
  Timer().OnStop(user);
}

bool TimerInfo::Update(User& user, int timeSeconds) {
  const int repeat = Timer().Repeat();
  _tick = static_cast<int>((std::int64_t{timeSeconds} - _startTime) / Timer().Duration());
  if (repeat != 0 && _tick >= repeat) {
    _lastTick = repeat;
    _nextUpdateTime = NO_TIME;
    return false;
  }
  if (_tick != _lastTick) {
    Reach(_tick);
    Timer().OnTick(user);
    Changed();
  }
  return true;
}

void TimerInfo::Changed() const {
  SubscriberGuard::Raise(EventChanged, "A subscriber of timer", Id());
}

void TimerInfo::Reach(int tick) {
  _lastTick = tick;
  _nextUpdateTime = _startTime + Timer().Duration() * (std::int64_t{tick} + 1);
}

}  // namespace Game::Data::User
