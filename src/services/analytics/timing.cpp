/*
 * Clock, timers and pause notices for the pipeline, each a thin layer over the engine or the
 * runtime service.
 */
#include "services/analytics/timing.h"

#include <chrono>
#include <utility>

#include "engine/core/clock.h"

namespace Game::Core::Service::Analytics {
namespace {

// The callback is taken by value, so the coroutine keeps its own through the wait.
Engine::Task<> CallAfter(int sec, TimerCallback callback) {
  co_await Engine::Seconds(sec);
  callback();
}

}  // namespace

int Time::CurrentTime() const {
  const auto sinceEpoch = Engine::Time::UtcNow().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
}

void RuntimeServiceTimer::Delay(int sec, TimerCallback callback) {
  if (callback) _runtimeService->DelayCall(std::move(callback), static_cast<float>(sec));
}

void RoutineTimer::Delay(int sec, TimerCallback callback) {
  // Once the component is gone the handle is empty, and the callback is dropped without a call.
  if (callback && _component) _component->StartRoutine(CallAfter(sec, std::move(callback)));
}

ApplicationRuntimePause::ApplicationRuntimePause(IRuntimeService& runtimeService) {
  runtimeService.OnAppPaused.Add(this, [this](bool paused) { onApplicationPause(paused); });
}

}  // namespace Game::Core::Service::Analytics
