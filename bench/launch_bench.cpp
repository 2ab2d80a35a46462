// From starting the program to its start menu, against a bare SDL program that shows one picture.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/app_info.h"
#include "engine/core/clock.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace {

double SecondsUntil(std::string_view output, const std::string& program,
                    std::vector<std::string> arguments) {
  const double start = Engine::SystemClock().Monotonic();
  Testing::Process process(
      program, std::move(arguments),
      {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SPDLOG_LEVEL=debug"});
  if (!process.AwaitOutput(output)) throw std::runtime_error(program + ": " + process.Output());
  return Engine::SystemClock().Monotonic() - start;
}

/// `times_bare` should stay under 2. The two take turns, so other load weighs on both alike.
void Launch(benchmark::State& state) {
  const Testing::TempFolder data;
  const std::string picture = Engine::DefaultAssetsPath() / "ui/cover_garden.png";
  double gameSeconds = 0;
  double bareSeconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const double seconds = SecondsUntil(Testing::GAME_IS_UP, "veldra",
                                        {"--data-dir", data.Path(), "--size", "540x960"});
    state.SetIterationTime(seconds);
    gameSeconds += seconds;
    bareSeconds += SecondsUntil("shown", "bare_window", {picture});
  }
  state.counters["times_bare"] = gameSeconds / bareSeconds;
}
BENCHMARK(Launch)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
