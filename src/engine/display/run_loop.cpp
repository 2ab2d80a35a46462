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

/// A screen that has not changed for this long gets fewer frames, until input cuts a wait short.
/// It is longer than the second between the steps of a clock.
constexpr std::chrono::milliseconds STILL_AFTER{1500};
constexpr double STILL_FRAME = 0.1;

}  // namespace

void RunUntilQuit(Application& application) {
  Window& window = Global<Window>();
  auto nextFrame = Clock::now();
  auto lastDrawn = nextFrame;
  const auto noteDrawing = Screen::Drawn().Add([&lastDrawn] { lastDrawn = Clock::now(); });
  while (!application.QuitRequested()) {
    const double wakeUp = std::min(Frame::TakeWakeUp(), LONGEST_SLEEP);
    const bool still = Clock::now() - lastDrawn > STILL_AFTER;
    const double betweenFrames = still ? std::min(wakeUp, STILL_FRAME) : 0;
    window.PumpEvents(application.Paused() ? wakeUp : betweenFrames);
    application.Step();

    // Frames keep to a steady beat, but one that is late is not made up for.
    const auto period = Clock::duration(std::chrono::seconds(1)) / Screen::TargetFrameRate();
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  Screen::Drawn().Remove(noteDrawing);
}

}  // namespace Engine
