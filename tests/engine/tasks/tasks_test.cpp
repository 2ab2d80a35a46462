/*
 * Runs coroutines under an owner that starts them, resumes them as frames and time go by, and
 * takes them along when it is destroyed. Background work runs on worker threads, but its results
 * and exceptions come back to the waiting routine in a frame. The routines append to a shared
 * trace, which shows how far each of them got.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/tasks/background.h"
#include "engine/tasks/routines.h"
#include "support/log_capture.h"
#include "support/test_app.h"

namespace Engine {
namespace {

class TasksTest : public testing::Test {
 protected:
  Task<> WaitEachWay() {
    _trace += "start ";
    co_await EndOfFrame();
    _trace += "drawn ";
    co_await NextFrame();
    _trace += "next ";
    co_await Seconds(1);
    _trace += "later";
  }

  Task<int> Double(Future<int> number) { co_return 2 * co_await number; }

  // Waits through a second task, so a value or an exception has to pass two levels before it gets
  // here or to the owner's log.
  Task<> Report(Future<int> number) {
    const int doubled = co_await Double(number);
    _trace += std::to_string(doubled);
  }

  // Takes its arguments by value, since a coroutine keeps only references to what it is given by
  // reference, and the callers' temporaries are gone by the time it resumes.
  Task<> NoteAfter(Wait wait, std::string note) {
    co_await wait;
    _trace += note;
  }

  // Destroys the owner while the owner is resuming this very routine, so the owner must not touch
  // its own members afterwards.
  Task<> DestroyOwner() {
    co_await NextFrame();
    _routines.reset();
  }

  Task<> OutliveOwner() {
    co_await DestroyOwner();
    _trace += "too late";
  }

  Testing::TestApp _app;
  std::string _trace;
  // Declared last and so destroyed first, while the app is still there.
  std::unique_ptr<Routines> _routines = std::make_unique<Routines>("Owner");
};

TEST_F(TasksTest, ARoutineStartsAtOnceAndGoesOnAfterEachWait) {
  const auto routine = _routines->Start(WaitEachWay());
  EXPECT_EQ(_trace, "start ");
  _app.Step();
  EXPECT_EQ(_trace, "start drawn ");
  // "next" comes in the first of these frames and starts the wait of one second, which 0.9 s do
  // not fill but 1.1 s do.
  _app.Run(0.9);
  EXPECT_EQ(_trace, "start drawn next ");
  _app.Run(0.2);
  EXPECT_EQ(_trace, "start drawn next later");
  EXPECT_FALSE(routine.Running());
}

TEST_F(TasksTest, BackgroundResultsAndFailuresArriveThroughNestedTasks) {
  const Testing::LogCapture log;
  const auto mainThread = std::this_thread::get_id();
  // The work gives 21 only on another thread, so 42 shows both that a worker ran it and that the
  // result was doubled. On the main thread it would come to 0.
  _routines->Start(
      Report(InBackground([=] { return std::this_thread::get_id() == mainThread ? 0 : 21; })));
  // The return type is spelled out because a lambda that only throws would be taken to return
  // void.
  _routines->Start(Report(InBackground([]() -> int { throw std::runtime_error("no number"); })));

  // Lets the workers finish first, so that a single step is enough to deliver both outcomes.
  FinishBackgroundWork();
  _app.Step();

  EXPECT_EQ(_trace, "42");
  EXPECT_THAT(log.Errors(), testing::ElementsAre("Owner: no number"));
}

TEST_F(TasksTest, TheApplicationEndsWithoutWaitingForWorkersThatAreStillAtWork) {
  // Both workers are held until the test lets them go, or at worst until the watchdog does.
  struct Held {
    std::latch started{2};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> finished = 0;
  };
  // Shared with the workers, as they may still be using the latch and the future after the test
  // has returned.
  const auto held = std::make_shared<Held>();
  for (int worker = 0; worker < 2; ++worker) {
    const auto work = InBackground([held] {
      held->started.count_down();
      held->released.wait_for(std::chrono::minutes(1));
      ++held->finished;
    });
  }
  // Makes sure that both jobs are running and not merely queued; otherwise the relaunch could pass
  // without meeting any work.
  held->started.wait();

  _app.Relaunch();

  // Had the relaunch waited for the workers, both would have finished by now and this would be 2.
  EXPECT_EQ(held->finished, 0);
  held->release.set_value();
}

TEST_F(TasksTest, APauseHoldsFrameTimeButNotRealTime) {
  _routines->Start(NoteAfter(Seconds(1), " frame"));
  _routines->Start(NoteAfter(RealSeconds(1), "real"));

  _app.App().SetPaused(true);
  _app.Run(5);
  _app.App().SetPaused(false);
  // By now 5.9 s of real time have passed but only 0.9 s of frame time, so the second routine
  // needs the next 0.2 s to fill its second.
  _app.Run(0.9);
  EXPECT_EQ(_trace, "real");
  _app.Run(0.2);
  EXPECT_EQ(_trace, "real frame");
}

TEST_F(TasksTest, AStoppedRoutineNeverGoesOnEvenIfItDestroyedItsOwnOwner) {
  // Three ways to be cut short before resuming: stopped through the handle, by destroying the
  // owner from within, and by a sibling that does so in the same frame.
  _routines->Start(NoteAfter(NextFrame(), "stopped")).Stop();
  _routines->Start(OutliveOwner());
  _routines->Start(NoteAfter(NextFrame(), "sibling"));

  _app.Step(3);

  EXPECT_EQ(_routines, nullptr);
  EXPECT_EQ(_trace, "");
}

}  // namespace
}  // namespace Engine
