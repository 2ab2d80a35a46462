#include "framework/runtime/delay_call.h"

#include <algorithm>
#include <utility>

#include "framework/runtime/runtime_service.h"

namespace Game::Core {
namespace {

/// So that even a call without delay waits for a frame in which time passes.
constexpr float MIN_DELAY = 0.0001F;

}  // namespace

DelayCall::DelayCall(Engine::Handler<> callback, float delayInSec) {
  Reset(std::move(callback), delayInSec);
}

void DelayCall::Reset(Engine::Handler<> callback, float delayInSec) {
  _currentTime = 0;
  _totalTime = std::max(MIN_DELAY, delayInSec);
  _callback = std::move(callback);
}

void DelayCall::UpdateTime(float deltaTime) {
  _currentTime += deltaTime;
  if (_currentTime < _totalTime) return;
  try {
    _callback();
  } catch (...) {
    Finish();
    throw;
  }
  Finish();
}

void DelayCall::Finish() {
  _completed = true;
  OnCompleted(*this);
}

void DelayCallHolder::DelayCall(Engine::Handler<> callback, float delayInSec) {
  _delayCalls.push_back(_runtimeService->DelayCall(std::move(callback), delayInSec));
  _delayCalls.back()->OnCompleted.Add(this, &DelayCallHolder::Forget);
}

void DelayCallHolder::Finalizze() {
  for (const auto& call : std::exchange(_delayCalls, {})) {
    call->SetCompleted(true);
    call->OnCompleted.RemoveAll(this);
  }
}

void DelayCallHolder::Forget(Core::DelayCall& call) {
  call.OnCompleted.RemoveAll(this);
  std::erase_if(_delayCalls, [&](const auto& kept) { return kept.get() == &call; });
}

}  // namespace Game::Core
