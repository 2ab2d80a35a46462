#include "framework/promise/deferred.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace Veldra::Core {
namespace {

/// The members of a `When` that have settled. It must not hold the pending ones: they hold it, and
/// would never be freed if they never settled.
using Settled = std::vector<std::optional<IPromise<>>>;

void SettleIfComplete(const Settled& settled, const Deferred<std::vector<IPromise<>>>& combined) {
  std::vector<IPromise<>> promises;
  for (const auto& promise : settled) {
    if (!promise) return;
    promises.push_back(*promise);
  }
  if (std::ranges::all_of(promises, &IPromise<>::IsResolved)) {
    combined.Resolve(std::move(promises));
  } else if (combined.IsPending()) {
    combined.Reject(nullptr);
  }
}

}  // namespace

IPromise<> IPromise<>::Done(Engine::Handler<> callback) const {
  IPromise self = *this;
  self._state->OnDone(std::move(callback));
  return self;
}

IPromise<> IPromise<>::Fail(FailCallback callback) const {
  IPromise self = *this;
  self._state->OnFail(std::move(callback));
  return self;
}

IPromise<> IPromise<>::Always(Engine::Handler<> callback) const {
  IPromise self = *this;
  self._state->OnSettled(std::move(callback));
  return self;
}

IPromise<> IPromise<>::Then(std::function<IPromise()> nextPromise) const {
  const Deferred<> next;
  const IPromise self = Done(
      [next, nextPromise = std::move(nextPromise)] { Detail::PassOutcomeOn(nextPromise(), next); });
  Detail::PassRejectionOn(self, next);
  return next.Promise();
}

Deferred<>::Deferred() : IPromise<>(std::make_shared<Detail::PromiseState>()) {}

IPromise<> Deferred<>::Resolve() const {
  auto self = Promise();
  self._state->Resolve();
  return self;
}

IPromise<> Deferred<>::Reject(const std::exception_ptr& error) const {
  auto self = Promise();
  self._state->Reject(error);
  return self;
}

IPromise<> Deferred<>::FromCallback(const std::function<void(Deferred)>& callbackInvoker) {
  const Deferred deferred;
  callbackInvoker(deferred);
  return deferred.Promise();
}

IPromise<std::vector<IPromise<>>> Deferred<>::When(const std::vector<IPromise<>>& promises) {
  const Deferred<std::vector<IPromise<>>> combined;
  if (promises.empty()) return combined.Resolve({});

  const auto settled = std::make_shared<Settled>();
  for (const auto& promise : promises) {
    settled->push_back(promise.IsPending() ? std::nullopt : std::optional(promise));
  }
  for (std::size_t i = 0; i < promises.size(); ++i) {
    promises[i].Always([=, state = std::weak_ptr(promises[i]._state)] {
      (*settled)[i] = IPromise<>(state.lock());
      SettleIfComplete(*settled, combined);
    });
  }
  return combined.Promise();
}

}  // namespace Veldra::Core
