#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/application.h"
#include "support/temp_folder.h"

namespace Testing {

/// A clock that moves only when told to. Its calendar starts at noon UTC on 15 June 2026.
class ManualClock : public Engine::IClock {
 public:
  double Monotonic() const override { return _elapsed; }
  std::chrono::system_clock::time_point UtcNow() const override;

  void Advance(double seconds) { _elapsed += seconds; }
  /// Sets the calendar alone, as a player changing the date would.
  void SetUtc(std::chrono::system_clock::time_point now) { _epoch += now - UtcNow(); }

 private:
  double _elapsed = 0;
  std::chrono::system_clock::time_point _epoch{std::chrono::seconds(1'781'524'800)};
};

/// A windowless application on a hand-driven clock, with a data folder of its own.
class TestApp {
 public:
  static constexpr double FRAME = 1.0 / 60;

  explicit TestApp(std::filesystem::path assets = Engine::DefaultAssetsPath());

  Engine::Application& App() { return *_application; }
  ManualClock& Clock() { return _clock; }
  const std::filesystem::path& DataPath() const { return _data.Path(); }

  void Step(int frames = 1);
  /// Steps through so much time at once.
  void Run(double seconds);
  /// Steps until `done` holds, leaving servers and workers real time to answer. Gives false if it
  /// has not held after so many real seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double patience = 30);
  /// The same, with the clock standing still: for a worker that keeps real time, such as the sound
  /// card, which the clock's time would otherwise outrun.
  [[nodiscard]] bool AwaitReal(const std::function<bool()>& done, double patience = 30);

  /// Quits, lets the workers finish what it left them, and starts a new application on the same
  /// data folder.
  void Relaunch();

 private:
  bool StepUntil(const std::function<bool()>& done, double patience, double frame);

  TempFolder _data;
  std::filesystem::path _assets;
  ManualClock _clock;
  std::optional<Engine::Application> _application;
};

}  // namespace Testing
