/*
 * Adds up frame time from capped differences between clock readings, while real time is read from
 * the clock at each call.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/global.h"

namespace Engine {
namespace {

class MachineClock final : public IClock {
 public:
  double Monotonic() const override {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceBoot).count();
  }
  std::chrono::system_clock::time_point UtcNow() const override {
    return std::chrono::system_clock::now();
  }
};

}  // namespace

const IClock& SystemClock() {
  static const MachineClock clock;
  return clock;
}

float Time::Delta() { return static_cast<float>(Global<Time>()._delta); }

double Time::Now() { return Global<Time>()._now; }

double Time::Real() {
  const auto& time = Global<Time>();
  return time._clock->Monotonic() - time._launch;
}

std::chrono::system_clock::time_point Time::UtcNow() { return Global<Time>()._clock->UtcNow(); }

std::uint64_t Time::Frame() { return Global<Time>()._frame; }

void Time::Use(const IClock& clock) {
  _clock = &clock;
  // Both marks restart from the new clock, since readings of two clocks need not share a starting
  // point.
  _launch = _lastFrame = clock.Monotonic();
}

void Time::BeginFrame() {
  const double reading = _clock->Monotonic();
  // A reading of 10.0 after 9.0 gives a delta of 1/3, yet the mark moves to 10.0, so the remaining
  // 2/3 is dropped rather than carried over.
  _delta = std::min(reading - _lastFrame, MAX_DELTA);
  _lastFrame = reading;
  _now += _delta;
  ++_frame;
}

// Moves only the mark; the delta, the total and the frame number stay until the next `BeginFrame`.
void Time::SkipAhead() { _lastFrame = _clock->Monotonic(); }

}  // namespace Engine
