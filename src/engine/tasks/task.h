#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/frame.h"

namespace Engine {

namespace Detail {

/// Where a running routine stands: the innermost coroutine of its chain, and what that waits for.
struct Suspension {
  std::coroutine_handle<> next;
  std::optional<Phase> phase;  ///< Absent when `next` can go on at once.
  std::function<bool()> ready;
};

/// A value or an exception, once there is one.
template <class T>
class Outcome {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  bool Settled() const { return _value || _error; }
  void Succeed(Value value) { _value.emplace(std::move(value)); }
  void Fail(const std::exception_ptr& error) { _error = error; }

  Value& Get() {
    if (_error) std::rethrow_exception(_error);
    return _value.value();
  }

 private:
  std::optional<Value> _value;
  std::exception_ptr _error;
};

template <class T>
struct ReturnsInto : Outcome<T> {
  void return_value(T value) { this->Succeed(std::move(value)); }
};

template <>
struct ReturnsInto<void> : Outcome<void> {
  void return_void() { Succeed({}); }
};

}  // namespace Detail

/// A coroutine on the main loop. It does nothing until it is awaited by another task, or started
/// in a `Routines` set. It may await other tasks, a `Future`, or one of the waits below.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : Detail::ReturnsInto<T> {
    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    void unhandled_exception() { this->Fail(std::current_exception()); }
    std::suspend_always final_suspend() noexcept {
      suspension->next = caller;
      return {};
    }

    Detail::Suspension* suspension = nullptr;
    std::coroutine_handle<> caller;
  };

  Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Task() {
    if (_coroutine) _coroutine.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) {
    Enter(*caller.promise().suspension, caller);
  }
  T await_resume() { return static_cast<T>(std::move(_coroutine.promise().Get())); }

  /// Makes this task the next to run in a routine. The routine's loop does the resuming, which
  /// keeps the stack flat and lets it stop between any two steps.
  void Enter(Detail::Suspension& suspension, std::coroutine_handle<> caller) {
    _coroutine.promise().suspension = &suspension;
    _coroutine.promise().caller = caller;
    suspension.next = _coroutine;
  }

 private:
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

/// Suspends a task until `ready` holds, asking it once a frame in the given phase.
class [[nodiscard]] Wait {
 public:
  Wait(Phase phase, std::function<bool()> ready) : _phase(phase), _ready(std::move(ready)) {}

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    *waiting.promise().suspension = {waiting, _phase, _ready};
  }
  void await_resume() const {}

 private:
  Phase _phase;
  std::function<bool()> _ready;
};

/// Goes on in the next frame, after the components' updates.
Wait NextFrame();

/// Goes on when the frame has been drawn.
Wait EndOfFrame();

/// Goes on after so much frame time, and no sooner than the next frame.
Wait Seconds(double seconds);

/// Goes on after so much real time, even while the application is paused.
Wait RealSeconds(double seconds);

}  // namespace Engine
