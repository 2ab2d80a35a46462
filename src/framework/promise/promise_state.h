#pragma once

#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/event.h"

namespace Veldra::Core {

enum class Statuses { Pending, Resolved, Rejected };

namespace Detail {

/// What the copies of one promise share. Callbacks run under its lock, which is re-entrant, and are
/// let go of once it has settled, so a callback that holds its own promise does not leak it.
class PromiseState {
 public:
  PromiseState() = default;
  PromiseState(const PromiseState&) = delete;
  PromiseState& operator=(const PromiseState&) = delete;
  virtual ~PromiseState() = default;

  Statuses Status() const;
  std::exception_ptr Error() const;

  void OnDone(Engine::Handler<> callback);
  void OnFail(Engine::Handler<const std::exception_ptr&> callback);
  void OnSettled(Engine::Handler<> callback);

  void Resolve() { Settle(Statuses::Resolved, nullptr); }
  void Reject(const std::exception_ptr& error) { Settle(Statuses::Rejected, error); }

 protected:
  static void WarnOfDuplicateResolve();
  virtual void DropResultCallbacks() {}

  mutable std::recursive_mutex _mutex;

 private:
  void Settle(Statuses status, const std::exception_ptr& error);

  Statuses _state = Statuses::Pending;
  std::exception_ptr _error;
  Engine::Event<> _doneCallbacks;
  Engine::Event<const std::exception_ptr&> _failCallbacks;
  Engine::Event<> _alwaysCallbacks;
};

/// The state of a promise with a result.
template <class TResult>
class ResultState : public PromiseState {
 public:
  const TResult& Result() const { return _result; }

  void OnResult(Engine::Handler<const TResult&> callback) {
    const std::lock_guard lock(_mutex);
    if (Status() == Statuses::Pending) {
      _doneCallbacksT.Add(std::move(callback));
    } else if (Status() == Statuses::Resolved) {
      callback(_result);
    }
  }

  void ResolveWith(TResult result) {
    const std::lock_guard lock(_mutex);
    if (Status() != Statuses::Pending) {
      WarnOfDuplicateResolve();
      return;
    }
    _result = std::move(result);
    // The promise is still pending while these run, so they may add more of their kind.
    while (!_doneCallbacksT.Empty()) std::exchange(_doneCallbacksT, {})(_result);
    Resolve();
  }

 private:
  void DropResultCallbacks() override { _doneCallbacksT.Clear(); }

  TResult _result{};
  Engine::Event<const TResult&> _doneCallbacksT;
};

}  // namespace Detail
}  // namespace Veldra::Core
