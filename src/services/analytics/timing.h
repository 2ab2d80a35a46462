#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/runtime/runtime_service.h"

namespace Game::Core::Service::Analytics {

/// The clock of a pipeline.
class ITime {
 public:
  virtual ~ITime() = default;

  /// Whole seconds since 1970 UTC.
  virtual int CurrentTime() const = 0;
};

/// The device's own clock, which no server corrects.
class Time : public ITime {
 public:
  int CurrentTime() const override;
};

using TimerCallback = Engine::Handler<>;

/// How a pipeline waits between batches and before retries.
class ITimer {
 public:
  virtual ~ITimer() = default;

  /// Calls back once, and never before the next frame. An empty callback is ignored.
  virtual void Delay(int sec, TimerCallback callback) = 0;
};

/// Waits in the runtime service's time, which is scaled and stands still during a pause.
class RuntimeServiceTimer : public ITimer {
 public:
  explicit RuntimeServiceTimer(IRuntimeService& runtimeService)
      : _runtimeService(&runtimeService) {}

  void Delay(int sec, TimerCallback callback) override;

 private:
  IRuntimeService* _runtimeService;
};

/// Waits in frame time, so it works before there is a runtime service. The waits are routines of a
/// component, and end with it.
class RoutineTimer : public ITimer {
 public:
  explicit RoutineTimer(Engine::Component& component) : _component(&component) {}

  void Delay(int sec, TimerCallback callback) override;

 private:
  Engine::Handle<Engine::Component> _component;
};

/// Tells the parts of a pipeline, in the order they subscribed, of pauses and their ends.
class IApplicationPause {
 public:
  virtual ~IApplicationPause() = default;

  /// Raised with true as the application pauses and with false as it resumes.
  Engine::Event<bool> onApplicationPause;
};

/// Passes on the runtime service's pauses.
class ApplicationRuntimePause : public IApplicationPause, public Engine::Tracked {
 public:
  explicit ApplicationRuntimePause(IRuntimeService& runtimeService);
};

}  // namespace Game::Core::Service::Analytics
