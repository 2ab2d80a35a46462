/*
 * Checks the time service against a device clock that the tests set by hand, while frame lengths
 * go in separately through UpdateTime. Notes and a dot after each frame share one trace, which
 * shows in which frame a callback ran.
 */
#include "framework/time/time_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/test_app.h"

namespace Game::Core {
namespace {

class GameClockTest : public testing::Test {
 protected:
  GameClockTest() { _app.Clock().SetUtc(std::chrono::sys_seconds(std::chrono::seconds(150))); }

  std::uint32_t NoteAt(std::uint32_t timeStamp, const std::string& note) {
    return _time.AddCallback([this, note] { _trace += note; }, timeStamp);
  }

  void Tick(int times, float seconds) {
    for (int i = 0; i < times; ++i) {
      _time.UpdateTime(seconds);
      _trace += ".";
    }
  }

  Testing::TestApp _app;
  TimeService _time;
  std::string _trace;
};

TEST_F(GameClockTest, RunsOnFromTheServersTimeAtTheDevicesPace) {
  EXPECT_EQ(_time.GetCurrentTime(), 150);

  _time.UpdateCurrentTime(9000);
  _app.Clock().Advance(10.75);

  // 9000 plus 10.75 is cut to whole seconds, while the millisecond stamp stays on the device's
  // clock: 150 + 10.75 seconds.
  EXPECT_EQ(_time.GetCurrentTime(), 9010);
  EXPECT_EQ(_time.GetTimeStampMilliseconds(), 160'750);
}

TEST_F(GameClockTest, CallsBackInOrderOfTimeOnceASecond) {
  EXPECT_EQ(NoteAt(200, "c"), 1U);
  NoteAt(150, "b");
  NoteAt(100, "a");

  Tick(3, 0.5F);
  _app.Clock().Advance(50);
  Tick(4, 0.5F);

  // Frame sums of 0.5 and 1.0 start nothing; at 1.5 the notes for 100 and 150 run. The 0.5 left
  // over brings the next beat two frames later, when the clock stands at 200.
  EXPECT_EQ(_trace, "..ab..c...");
}

TEST_F(GameClockTest, SkipsACallbackThatAnEarlierOneRemoved) {
  const auto removed = NoteAt(120, "removed");
  _time.AddCallback([&] { _time.RemoveCallback(removed); }, 110);
  NoteAt(130, "kept");

  Tick(1, 1.5F);

  EXPECT_EQ(_trace, "kept.");
}

TEST_F(GameClockTest, StillCountsFramesAfterWeeksOfRunning) {
  constexpr int THREE_WEEKS = 21 * 24 * 3600;
  // At 1,814,400 a float moves in steps of 0.125, so a float sum that kept growing would lose
  // frames of 1/60.
  for (int second = 0; second < THREE_WEEKS; ++second) _time.UpdateTime(1);
  _time.UpdateTime(0.5F);
  NoteAt(0, "due");

  Tick(60, 1.0F / 60);

  EXPECT_NE(_trace.find("due"), std::string::npos);
}

}  // namespace
}  // namespace Game::Core
