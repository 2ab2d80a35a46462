/*
 * Checks when promises run their callbacks, what a chain passes on, and how long callbacks are
 * kept. Watch attaches one callback of each kind, and the shared trace records their order. Copies
 * of a deferred share one state, so a promise can be settled through a copy taken earlier. Some
 * tests settle a promise from within a chain or drop its owner during a callback, to pin down what
 * still runs then.
 */
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/promise/deferred.h"
#include "support/log_capture.h"

namespace Veldra::Core {
namespace {

class PromisesTest : public testing::Test {
 protected:
  Engine::Handler<> Note(const std::string& note) {
    return [this, note] { _trace += note; };
  }

  // Always is attached first on purpose: its place in the trace tells whether callbacks ran by
  // kind or in the order of attaching.
  void Watch(const IPromise<>& promise) {
    promise.Always(Note("always ")).Done(Note("done ")).Fail([this](const auto& error) {
      _trace += error == _error ? "failed " : "failed otherwise ";
    });
  }

  std::string _trace;
  const std::exception_ptr _error = std::make_exception_ptr(std::runtime_error("broken"));
};

TEST_F(PromisesTest, RunCallbacksAsTheySettleOrAtOnceAfterwards) {
  const Deferred<> kept;
  Watch(kept);
  EXPECT_EQ(_trace, "");
  Watch(kept.Resolve());
  // On settling, done runs before always. Callbacks attached afterwards run at once, so they keep
  // the order used in Watch.
  EXPECT_EQ(std::exchange(_trace, ""), "done always always done ");

  const Deferred<> broken;
  Watch(broken);
  Watch(broken.Reject(_error));
  EXPECT_EQ(_trace, "failed always always failed ");
}

TEST_F(PromisesTest, SettleOnlyOnce) {
  const Deferred<> plain;
  plain.Resolve();
  EXPECT_THROW(plain.Resolve(), std::logic_error);
  EXPECT_THROW(plain.Reject(_error), std::logic_error);
  EXPECT_TRUE(plain.IsResolved());

  const Testing::LogCapture log;
  const Deferred<int> typed;
  typed.Reject(_error);
  // The typed form logs a warning and keeps its first outcome, where the plain form above throws.
  typed.Resolve(7);
  EXPECT_THAT(log.Warnings(), testing::ElementsAre("Duplicate resolve call"));
  EXPECT_EQ(typed.Error(), _error);
  EXPECT_EQ(typed.Result(), 0);
}

TEST_F(PromisesTest, HandOutTheirResultFirstWhileStillPending) {
  const Deferred<int> number;
  Watch(number);
  number.Done([&](int value) {
    // Callbacks that take the result run before the state changes. One attached from inside still
    // runs in the same round, ahead of the plain ones.
    _trace += std::to_string(value) + (number.IsPending() ? " pending " : " settled ");
    number.Done([&](int) { _trace += "added "; });
  });

  number.Resolve(7);

  EXPECT_EQ(_trace, "7 pending added done always ");
}

TEST_F(PromisesTest, EndTheRunAtACallbackThatThrows) {
  const Deferred<> step;
  // Attached before Watch, so its exception stops the round before any callback from Watch is
  // reached.
  const auto next = step.Then([]() -> IPromise<> { throw std::runtime_error("broken"); });
  Watch(step);

  EXPECT_THROW(step.Resolve(), std::runtime_error);

  EXPECT_TRUE(step.IsResolved());
  // The callback gave no promise to follow, so the next step stays open although this one is
  // resolved.
  EXPECT_TRUE(next.IsPending());
  EXPECT_EQ(_trace, "");
}

TEST_F(PromisesTest, ChainStepByStepUntilOneIsRejected) {
  const Deferred<> first;
  std::optional<Deferred<>> second;
  // The copy in second shares its state with the promise in the chain, so settling the copy moves
  // the chain on.
  Watch(first.Then([&] { return Deferred<>::FromCallback([&](auto step) { second = step; }); })
            .Then([&] { return Deferred<>().Resolve().Done(Note("third ")); }));
  // A step is not created before the one ahead of it has resolved.
  EXPECT_FALSE(second);

  first.Resolve();
  EXPECT_EQ(_trace, "");
  second.value().Reject(_error);

  EXPECT_EQ(_trace, "failed always ");
}

TEST_F(PromisesTest, CarryResultsDownATypedChain) {
  const Deferred<int> number;
  const Deferred<> last;
  const auto text =
      number.Then([](int value) { return value * 2; })
          .Then([](int value) { return std::to_string(value); })
          .Then([](const auto& value) { return Deferred<std::string>().Resolve(value + "!"); });
  Watch(text.Then([&](const std::string&) { return last; }));

  number.Resolve(21);
  // 21 is doubled to 42, turned into text and given its mark by a promise that the chain unwraps.
  // What follows still waits for last.
  EXPECT_EQ(text.Result(), "42!");
  EXPECT_EQ(_trace, "");
  last.Resolve();
  EXPECT_EQ(_trace, "done always ");

  const Deferred<int> broken;
  broken.Reject(_error);
  // A rejection skips the callback and hands the same error on.
  EXPECT_EQ(broken.Then([](int value) { return value; }).Error(), _error);
}

TEST_F(PromisesTest, CombinedSettleWhenAllHave) {
  EXPECT_TRUE(Deferred<>::When({}).IsResolved());

  const Deferred<> good;
  const Deferred<> bad;
  const auto allGood = Deferred<>::When({Deferred<>().Resolve(), good});
  const auto mixed = Deferred<>::When({bad, good});
  bad.Reject(_error);
  EXPECT_TRUE(allGood.IsPending());
  // One part has failed, but the combination waits for the other before it settles.
  EXPECT_TRUE(mixed.IsPending());

  good.Resolve();
  EXPECT_EQ(allGood.Result().size(), 2U);
  EXPECT_TRUE(mixed.IsRejected());
  // The combined rejection carries no error of its own, so callers have to look at the parts.
  EXPECT_EQ(mixed.Error(), nullptr);
}

TEST_F(PromisesTest, LetGoOfTheirCallbacksOnceSettledAndSurviveLosingTheirOwner) {
  const auto captured = std::make_shared<int>();
  auto owner = std::make_unique<Deferred<int>>();
  // The callback holds a copy of the deferred that holds the callback. This circle ends just
  // because settling lets the callbacks go, the unused Fail included.
  owner->Done([&, captured, self = *owner](int) { owner.reset(); }).Fail([captured](auto) {});
  Watch(*owner);

  owner->Resolve(1);

  EXPECT_EQ(_trace, "done always ");
  EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace Veldra::Core
