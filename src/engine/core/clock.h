#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// Where the application reads the time. Tests supply a clock that they move by hand.
class IClock {
 public:
  virtual ~IClock() = default;

  /// Seconds since some fixed moment; never goes back.
  virtual double Monotonic() const = 0;
  virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

/// The machine's own clocks.
const IClock& SystemClock();

/// The application's time. Frame time stands still while the application is paused; real time and
/// the calendar go on.
class Time {
 public:
  /// The longest step a frame may take, so that a hitch does not make the game leap.
  static constexpr double MAX_DELTA = 1.0 / 3;

  /// Seconds of frame time between the previous frame and this one.
  static float Delta();
  /// Seconds of frame time since launch.
  static double Now();
  /// Seconds of real time since launch.
  static double Real();
  static std::chrono::system_clock::time_point UtcNow();
  /// The number of the current frame, from 1.
  static std::uint64_t Frame();

 private:
  friend class Application;

  void Use(const IClock& clock);
  void BeginFrame();
  /// Leaves the time since the last frame out of the next one.
  void SkipAhead();

  const IClock* _clock = &SystemClock();
  double _launch = _clock->Monotonic();
  double _lastFrame = _launch;
  double _delta = 0;
  double _now = 0;
  std::uint64_t _frame = 0;
};

}  // namespace Engine
