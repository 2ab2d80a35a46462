#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tasks/task.h"

namespace Engine {

/// A result that arrives later. Copies share it: one side settles it, and any number of tasks await
/// it, going on in the next `Phase::Tasks`. The first outcome stands. For the main thread only.
template <class T = void>
class Future {
 public:
  using Value = typename Detail::Outcome<T>::Value;

  bool Settled() const { return _outcome->Settled(); }

  void Resolve(Value value = {}) const {
    if (!Settled()) _outcome->Succeed(std::move(value));
    Frame::WakeWithin(0);
  }
  void Fail(const std::exception_ptr& error) const {
    if (!Settled()) _outcome->Fail(error);
    Frame::WakeWithin(0);
  }

  /// The value of a settled future, or its exception, thrown.
  Value& Get() const { return _outcome->Get(); }

  bool await_ready() const { return Settled(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    Wait(Phase::Tasks, [outcome = _outcome] { return outcome->Settled(); }).await_suspend(waiting);
  }
  /// A value that cannot be copied is moved out, so it can have only one taker.
  T await_resume() const {
    if constexpr (std::is_copy_constructible_v<Value>) {
      return static_cast<T>(Get());
    } else {
      return std::move(Get());
    }
  }

 private:
  std::shared_ptr<Detail::Outcome<T>> _outcome = std::make_shared<Detail::Outcome<T>>();
};

}  // namespace Engine
