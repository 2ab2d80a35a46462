#include "engine/display/run_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/display/screen.h"
#include "engine/display/window.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

/// In seconds. A signal that arrives just as the loop falls asleep is noticed no later than this.
constexpr double LONGEST_SLEEP = 1;

}  // namespace

void RunUntilQuit(Application& application) {
  Window& window = Global<Window>();
  auto nextFrame = Clock::now();
  while (!application.QuitRequested()) {
    const double wakeUp = std::min(Frame::TakeWakeUp(), LONGEST_SLEEP);
    window.PumpEvents(application.Paused() ? wakeUp : 0);
    application.Step();

    // Frames keep to a steady beat, but one that is late is not made up for.
    const auto period = Clock::duration(std::chrono::seconds(1)) / Screen::TargetFrameRate();
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace Engine
