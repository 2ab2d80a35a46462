#include "rules/timers/timer_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/runtime/runtime_service.h"
#include "framework/services/service_locator.h"

namespace Game::Core::Model::Timers {

void TimeHelper::Start() {
  RequireService<IRuntimeService>().RegisterClient(*this);
  _completed = false;
}

void TimeHelper::Stop() {
  RequireService<IRuntimeService>().UnregisterClient(*this);
  _completed = true;
  _updTime = 0;
}

void TimeHelper::Destroy() {
  Deactivate();
  _updateTimeFunc = nullptr;
}

void TimerHelper::Activate() {
  if (!_activated) Record().EventChanged.Add(this, &TimerHelper::OnTimerChanged);
  _activated = true;
  OnTimerChanged();
}

void TimerHelper::Deactivate() {
  Stop();
  Record().EventChanged.Remove(this, &TimerHelper::OnTimerChanged);
  _activated = false;
}

void TimerHelper::UpdateTime(float deltaTime) {
  _updTime += deltaTime;
  if (_updTime <= 1) return;
  _updTime = std::fmod(_updTime, 1);
  if (Record().Active()) {
    Report();
  } else {
    Stop();
  }
}

void TimerHelper::OnTimerChanged() {
  if (Record().Active()) {
    Start();
    Report();
  } else {
    Stop();
  }
}

void TimerHelper::Report() const {
  const int firstPeriod = std::max(Record().GetTimeLeft(UserTimersModel::ServerTime()), 0);
  const std::int64_t furtherPeriods = std::max(_timer.GetRepeatCountLeft(_user), 1) - 1;
  const std::int64_t seconds = firstPeriod + furtherPeriods * _timer.Duration();
  _updateTimeFunc(
      static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max())));
}

}  // namespace Game::Core::Model::Timers
