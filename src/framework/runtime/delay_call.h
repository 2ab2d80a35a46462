#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "framework/runtime/runtime_client.h"

namespace Game::Core {

class IRuntimeService;

/// Calls back once, after so much of the runtime service's time. Marking it completed cancels it.
class DelayCall : public IRuntimeClient {
 public:
  DelayCall(Engine::Handler<> callback, float delayInSec);

  /// Raised after the callback, even if that threw; not for a call that was cancelled.
  Engine::Event<DelayCall&> OnCompleted;

  /// Starts the wait again. It does not revive a completed call.
  void Reset(Engine::Handler<> callback, float delayInSec);
  void UpdateTime(float deltaTime) override;

  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) { _completed = completed; }
  void Destroy() { _completed = true; }

 private:
  void Finish();

  double _currentTime = 0;
  double _totalTime = 0;
  Engine::Handler<> _callback;
  bool _completed = false;
};

/// Schedules delayed calls for an owner who may want to cancel them all at once.
class DelayCallHolder : public Engine::Tracked {
 public:
  explicit DelayCallHolder(IRuntimeService& runtimeService) : _runtimeService(&runtimeService) {}

  void DelayCall(Engine::Handler<> callback, float delayInSec);
  /// Cancels the calls that are still pending.
  void Finalizze();

 private:
  void Forget(Core::DelayCall& call);

  IRuntimeService* _runtimeService;
  std::vector<std::shared_ptr<Core::DelayCall>> _delayCalls;
};

}  // namespace Game::Core
