#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/promise/promise_state.h"

namespace Veldra::Core {

template <class TResult = void>
class IPromise;

template <class TResult = void>
class Deferred;

/// The one-shot outcome of an asynchronous step, as its consumers see it. Copies are the same
/// promise. A callback that is added after it has settled runs at once; one that throws ends the
/// run it belongs to.
template <>
class IPromise<void> {
 public:
  using ResultType = void;
  using FailCallback = Engine::Handler<const std::exception_ptr&>;

  IPromise Done(Engine::Handler<> callback) const;
  /// The error may be empty.
  IPromise Fail(FailCallback callback) const;
  /// Runs on either outcome, after the other callbacks.
  IPromise Always(Engine::Handler<> callback) const;

  /// A promise of this step followed by another. A rejection of either travels down the chain.
  IPromise Then(std::function<IPromise()> nextPromise) const;

  bool IsPending() const { return _state->Status() == Statuses::Pending; }
  bool IsResolved() const { return _state->Status() == Statuses::Resolved; }
  bool IsRejected() const { return _state->Status() == Statuses::Rejected; }
  std::exception_ptr Error() const { return _state->Error(); }

 protected:
  explicit IPromise(std::shared_ptr<Detail::PromiseState> state) : _state(std::move(state)) {}

  /// A share of its own, since a callback may destroy the copy through which it was reached.
  std::shared_ptr<Detail::PromiseState> State() const { return _state; }

 private:
  friend class Deferred<void>;

  std::shared_ptr<Detail::PromiseState> _state;
};

/// A promise with a result. Callbacks that take the result run before those that do not.
template <class TResult>
class IPromise : public IPromise<> {
 public:
  using ResultType = TResult;

  using IPromise<>::Done;
  IPromise Done(Engine::Handler<const TResult&> callback) const {
    IPromise self = *this;
    TypedState()->OnResult(std::move(callback));
    return self;
  }
  IPromise Fail(FailCallback callback) const {
    IPromise self = *this;
    IPromise<>::Fail(std::move(callback));
    return self;
  }
  IPromise Always(Engine::Handler<> callback) const {
    IPromise self = *this;
    IPromise<>::Always(std::move(callback));
    return self;
  }

  /// The type's empty value until the promise is resolved.
  const TResult& Result() const { return TypedState()->Result(); }

  using IPromise<>::Then;
  /// Passes the result to `step`, and promises what that gives: its value or, if it gives a
  /// promise, that promise's outcome.
  template <std::invocable<const TResult&> Step>
  auto Then(Step step) const;

 protected:
  IPromise() : IPromise<>(std::make_shared<Detail::ResultState<TResult>>()) {}

  auto TypedState() const {
    return std::static_pointer_cast<Detail::ResultState<TResult>>(State());
  }
};

/// A promise as its producer sees it: pending at first, and settled exactly once.
template <>
class Deferred<void> : public IPromise<> {
 public:
  Deferred();

  // Settling a promise that has already settled is an exception.
  IPromise<> Resolve() const;
  IPromise<> Reject(const std::exception_ptr& error) const;

  IPromise<> Promise() const { return *this; }

  /// Hands a new deferred to `callbackInvoker`, which starts the work and later settles it.
  static IPromise<> FromCallback(const std::function<void(Deferred)>& callbackInvoker);

  /// Settles when all of the promises have: with them if all were resolved, and otherwise with an
  /// empty error.
  static IPromise<std::vector<IPromise<>>> When(const std::vector<IPromise<>>& promises);
};

/// The producer's side of a promise with a result. It cannot be resolved without one.
template <class TResult>
class Deferred : public IPromise<TResult> {
 public:
  Deferred() = default;

  /// On a promise that has already settled it only logs a warning.
  IPromise<TResult> Resolve(TResult result) const {
    auto self = Promise();
    this->TypedState()->ResolveWith(std::move(result));
    return self;
  }
  IPromise<> Reject(const std::exception_ptr& error) const {
    auto self = Promise();
    this->State()->Reject(error);
    return self;
  }

  IPromise<TResult> Promise() const { return *this; }
};

namespace Detail {

template <class TResult>
void PassRejectionOn(const IPromise<>& source, const Deferred<TResult>& target) {
  source.Fail([target](const std::exception_ptr& error) { target.Reject(error); });
}

/// Settles `target` as `source` settles.
template <class TResult>
void PassOutcomeOn(const IPromise<TResult>& source, const Deferred<TResult>& target) {
  if constexpr (std::is_void_v<TResult>) {
    source.Done([target] { target.Resolve(); });
  } else {
    source.Done([target](const TResult& result) { target.Resolve(result); });
  }
  PassRejectionOn(source, target);
}

}  // namespace Detail

template <class TResult>
template <std::invocable<const TResult&> Step>
auto IPromise<TResult>::Then(Step step) const {
  using Given = std::decay_t<std::invoke_result_t<Step, const TResult&>>;
  const auto chain = [this](const auto& next, Engine::Handler<const TResult&> onResult) {
    Detail::PassRejectionOn(Done(std::move(onResult)), next);
    return next.Promise();
  };
  if constexpr (std::derived_from<Given, IPromise<>>) {
    const Deferred<typename Given::ResultType> next;
    return chain(next, [=](const TResult& result) { Detail::PassOutcomeOn(step(result), next); });
  } else {
    const Deferred<Given> next;
    return chain(next, [=](const TResult& result) { next.Resolve(step(result)); });
  }
}

}  // namespace Veldra::Core
