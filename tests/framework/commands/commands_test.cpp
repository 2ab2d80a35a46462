/*
 * Checks how commands report their outcome and how queued and concurrent macros start, wait for
 * and release the commands they hold. The fixture shares one string between jobs and listeners: a
 * job adds its name as it starts, and a listener adds a space and the outcome, so one comparison
 * proves both what happened and in which order. Jobs that stay open are ended by hand, which lets
 * a test look at a macro halfway through. Weak pointers and use counts show when a macro has let a
 * command go.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/commands/macro_commands.h"

namespace Game::Core {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

/// Writes its name to a trace as it starts, and ends when the test says so.
class Job : public AbstractCommand {
 public:
  Job(std::string name, std::string& trace, bool instant)
      : _name(std::move(name)), _trace(&trace), _instant(instant) {}

  // An instant job completes inside this call, so a macro hears of the end before Execute has
  // returned to it.
  void Execute() override {
    *_trace += _name;
    if (_instant) Complete();
  }

  using AbstractCommand::Complete;
  using AbstractCommand::DispatchError;
  using AbstractCommand::SetData;

 private:
  std::string _name;
  std::string* _trace;
  bool _instant;
};

/// Throws as it starts.
class Faulty : public AbstractCommand {
 public:
  void Execute() override { throw std::runtime_error("no disk"); }
};

class CommandsTest : public testing::Test {
 protected:
  std::shared_ptr<Job> Slow(std::string name) {
    return std::make_shared<Job>(std::move(name), _trace, false);
  }
  std::shared_ptr<Job> Instant(std::string name) {
    return std::make_shared<Job>(std::move(name), _trace, true);
  }

  // The leading space tells an outcome from a job name: a job that starts and completes leaves "a
  // done".
  void Watch(ICommand& command) {
    command.OnCompletedEvent.Add([this](auto&) { _trace += " done"; });
    command.OnErrorEvent.Add([this](auto&, const std::string& error) { _trace += " " + error; });
  }

  // Declared ahead of the jobs, which keep its address from construction on, so it also outlives
  // them.
  std::string _trace;
  std::shared_ptr<Job> _a = Slow("a");
  std::shared_ptr<Job> _b = Slow("b");
};

TEST_F(CommandsTest, RaiseEachOutcomeOnceAndDropHandlersAddedMeanwhile) {
  Watch(*_a);
  // Adds a handler while the event is being raised. The new one must not run in this round, and
  // the second Complete raises nothing that could reach it.
  _a->OnCompletedEvent.Add(
      [&](ICommand& command) { command.OnCompletedEvent.Add([&](auto&) { _trace += " late"; }); });

  _a->Complete();
  _a->Complete();
  // Completion and failure are counted apart: the first error still gets through after a
  // completion, the second does not.
  _a->DispatchError("first");
  _a->DispatchError("second");

  EXPECT_EQ(_trace, " done first");
}

TEST_F(CommandsTest, GiveTheirResultOnlyAsItsOwnType) {
  EXPECT_EQ(_a->GetData<int>(), nullptr);
  _a->SetData(std::make_shared<int>(7));
  EXPECT_EQ(*_a->GetData<int>(), 7);
  // A wrong type throws, whereas null means that no data has been set yet.
  EXPECT_THROW(_a->GetData<float>(), std::bad_cast);
}

TEST_F(CommandsTest, InAQueuedMacroRunInTurnFromWhereTheyWereAdded) {
  MacroCommandQueued macro({_b});
  Watch(macro);
  // Index 0 puts a ahead of b. By then the queue holds two commands, so index 2 appends c.
  macro.Add(_a, 0);
  macro.Add(Instant("c"), 2);
  EXPECT_EQ(_trace, "");

  macro.Execute();
  // Joins a queue that is already running and still gets its turn: completing b runs c and d, both
  // instant, and then the macro completes.
  macro.Add(Instant("d"));
  EXPECT_EQ(_trace, "a");
  _a->Complete();
  EXPECT_EQ(_trace, "ab");
  _b->Complete();
  EXPECT_EQ(_trace, "abcd done");
}

TEST_F(CommandsTest, AreRefusedWhenNullOrOutOfPlace) {
  MacroCommandQueued macro({_a});

  EXPECT_THAT([&] { macro.Add(nullptr); },
              ThrowsMessage<std::exception>(StrEq("Adding command is null!")));
  // With one command queued, index 1 would be the end, so 2 lies just beyond it.
  for (const int index : {-2, 2}) {
    EXPECT_THAT([&] { macro.Add(_b, index); },
                ThrowsMessage<std::exception>(StrEq("Adding command invalid index!")));
  }
}

TEST_F(CommandsTest, MarkedAsyncAreNotWaitedFor) {
  _a->SetAsync(true);
  MacroCommandQueued macro({_a, _b});

  macro.Execute();
  // b started without waiting for a, so this completion must not start it again.
  _a->Complete();

  EXPECT_EQ(_trace, "ab");
}

TEST_F(CommandsTest, MarkedAsyncLiveOnUntilTheyReportThoughTheirMacroIsGone) {
  for (const bool fails : {false, true}) {
    auto job = Slow("a");
    job->SetAsync(true);
    const std::weak_ptr<Job> running = job;
    // Moving the pointer leaves the test with a weak one, so that the job lives just as long as
    // the macro or its run holds it.
    auto macro = std::make_shared<MacroCommandQueued>(CommandList{std::move(job)});

    macro->Execute();
    macro.reset();
    ASSERT_FALSE(running.expired()) << "abandoned while it was working";
    Watch(*running.lock());
    // The temporary from lock() owns the job until this statement ends, so the check below sees
    // who holds it afterwards.
    fails ? running.lock()->DispatchError("no disk") : running.lock()->Complete();

    EXPECT_TRUE(running.expired()) << "kept after it reported";
  }
  // The trace is not cleared between the two passes, so "a done" and "a no disk" run together.
  EXPECT_EQ(_trace, "a donea no disk");
}

TEST_F(CommandsTest, MarkedAsyncAreLetGoIfTheyThrowAsTheyStart) {
  auto job = std::make_shared<Faulty>();
  job->SetAsync(true);
  const std::weak_ptr<Faulty> started = job;
  auto macro = std::make_shared<MacroCommandQueued>(CommandList{std::move(job)});

  // The job throws before it can report, so its release cannot depend on an outcome arriving.
  EXPECT_THROW(macro->Execute(), std::runtime_error);
  macro.reset();

  EXPECT_TRUE(started.expired());
}

TEST_F(CommandsTest, WhoseListenerThrowsAreLetGoAndTheirQueueGoesOn) {
  for (const bool async : {false, true}) {
    for (const bool fails : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << (async ? "async " : "awaited ") << (fails ? "error" : "done"));
      _trace.clear();
      auto job = Slow("a");
      job->SetAsync(async);
      // The creator's listeners come before anything a runner adds.
      job->OnCompletedEvent.Add([](auto&) { throw std::runtime_error("listener"); });
      job->OnErrorEvent.Add([](auto&, const auto&) { throw std::runtime_error("listener"); });
      const std::weak_ptr<Job> running = job;
      auto macro = std::make_shared<MacroCommandQueued>(CommandList{std::move(job), Instant("b")});
      Watch(*macro);

      macro->Execute();
      const auto report = [&] {
        fails ? running.lock()->DispatchError("no disk") : running.lock()->Complete();
      };
      // The listener's exception reaches whoever reports the outcome, yet the macro must still
      // hear of that outcome and move on.
      EXPECT_THAT(report, ThrowsMessage<std::runtime_error>(StrEq("listener")));
      macro.reset();

      EXPECT_TRUE(running.expired()) << "kept after it reported";
      // A queue waits for what is not marked async, and stops where that fails.
      EXPECT_EQ(_trace, fails && !async ? "a no disk" : "ab done");
    }
  }
}

TEST_F(CommandsTest, ThatFailStopAQueuedMacroWhichReportsTheirError) {
  MacroCommandQueued macro({_a, _b});
  Watch(macro);

  macro.Execute();
  _a->DispatchError("no disk");

  EXPECT_EQ(_trace, "a no disk");
}

TEST_F(CommandsTest, InAConcurrentMacroAllStartAndAllMustComplete) {
  MacroCommandConcurrent macro({Instant("i"), _a, _b});
  Watch(macro);

  // i completes while the macro is still starting its commands, which must not count as the end of
  // the whole.
  macro.Execute();
  _b->Complete();
  EXPECT_EQ(_trace, "iab");
  _a->Complete();
  EXPECT_EQ(_trace, "iab done");
}

TEST_F(CommandsTest, ThatFailInAConcurrentMacroAreReportedOnce) {
  MacroCommandConcurrent macro({_a, _b});
  Watch(macro);

  macro.Execute();
  _b->DispatchError("first");
  _a->DispatchError("second");

  EXPECT_EQ(_trace, "ab first");
}

TEST_F(CommandsTest, InAnEmptyMacroCompleteAtOnce) {
  MacroCommandQueued queued;
  MacroCommandConcurrent concurrent;
  Watch(queued);
  Watch(concurrent);

  queued.Execute();
  concurrent.Execute();

  EXPECT_EQ(_trace, " done done");
}

TEST_F(CommandsTest, MayBeDroppedByWhoeverHearsThemComplete) {
  std::shared_ptr<ICommand> macro = std::make_shared<MacroCommandQueued>(CommandList{
      std::make_shared<MacroCommandConcurrent>(CommandList{Instant("i"), _a}), Instant("z")});
  // Drops the last outside owner while the macro's own event is being raised. The listener that
  // Watch adds next must still run.
  macro->OnCompletedEvent.Add([&](auto&) { macro.reset(); });
  Watch(*macro);

  macro->Execute();
  _a->Complete();

  EXPECT_EQ(_trace, "iaz done");
  // Just the fixture holds a now, so neither the inner nor the outer macro lives on through a
  // leftover reference.
  EXPECT_EQ(_a.use_count(), 1);
}

}  // namespace
}  // namespace Game::Core
