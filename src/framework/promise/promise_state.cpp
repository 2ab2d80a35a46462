#include "framework/promise/promise_state.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Veldra::Core::Detail {

Statuses PromiseState::Status() const {
  const std::lock_guard lock(_mutex);
  return _state;
}

std::exception_ptr PromiseState::Error() const {
  const std::lock_guard lock(_mutex);
  return _error;
}

void PromiseState::OnDone(Engine::Handler<> callback) {
  const std::lock_guard lock(_mutex);
  if (_state == Statuses::Pending) {
    _doneCallbacks.Add(std::move(callback));
  } else if (_state == Statuses::Resolved) {
    callback();
  }
}

void PromiseState::OnFail(Engine::Handler<const std::exception_ptr&> callback) {
  const std::lock_guard lock(_mutex);
  if (_state == Statuses::Pending) {
    _failCallbacks.Add(std::move(callback));
  } else if (_state == Statuses::Rejected) {
    callback(_error);
  }
}

void PromiseState::OnSettled(Engine::Handler<> callback) {
  const std::lock_guard lock(_mutex);
  if (_state == Statuses::Pending) {
    _alwaysCallbacks.Add(std::move(callback));
  } else {
    callback();
  }
}

void PromiseState::WarnOfDuplicateResolve() { Engine::Log::Warning("Duplicate resolve call"); }

void PromiseState::Settle(Statuses status, const std::exception_ptr& error) {
  const std::lock_guard lock(_mutex);
  if (_state != Statuses::Pending) throw std::logic_error("The promise has already settled.");
  _state = status;
  _error = error;

  DropResultCallbacks();
  const auto done = std::exchange(_doneCallbacks, {});
  const auto fail = std::exchange(_failCallbacks, {});
  const auto always = std::exchange(_alwaysCallbacks, {});
  if (status == Statuses::Resolved) {
    done();
  } else {
    fail(_error);
  }
  always();
}

}  // namespace Veldra::Core::Detail
