// Laying a table of 1 to 4 MB over a saved one of the same terms, as the server's is laid at a
// start: at once, as a frame used to wait for it, beside the longest frame while a worker does it.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/locale/localization.h"
#include "engine/tasks/routines.h"
#include "support/test_app.h"

namespace {

using Engine::Localization;

/// Terms with a text of about 60 bytes in each of four languages.
std::string Table(const benchmark::State& state, std::string_view version) {
  const auto size = static_cast<std::size_t>(state.range(0)) * 1'000'000;
  std::string table = "Key,English,German,French,Russian";
  for (int i = 0; table.size() < size; ++i) {
    table += fmt::format(
        "\nscreen_{0}.label,\"Text {0} of {1}, as the player reads it\",Text {0},"
        "Texte {0},Текст {0}",
        i, version);
  }
  return table;
}

void BM_ImportAtOnce(benchmark::State& state) {
  const std::string saved = Table(state, "saved");
  const std::string pushed = Table(state, "pushed");
  Localization texts;
  for (auto _ : state) {
    state.PauseTiming();
    texts.Import(saved);
    state.ResumeTiming();
    texts.Import(pushed, "English");
  }
}

Engine::Task<> Lay(std::string table, bool& done) {
  auto laying = Localization::Current().ImportInBackground(std::move(table), "English");
  co_await laying;
  done = true;
}

/// Its time is the longest frame from the import's start to its end.
void BM_LongestFrameWhileImporting(benchmark::State& state) {
  const std::string saved = Table(state, "saved");
  const std::string pushed = Table(state, "pushed");
  Testing::TestApp app;
  for (auto _ : state) {
    Localization::Current().Import(saved);
    Engine::Routines routines("bench");
    bool done = false;
    std::chrono::duration<double> longest{0};
    auto start = std::chrono::steady_clock::now();
    routines.Start(Lay(pushed, done));
    longest = std::chrono::steady_clock::now() - start;
    while (!done) {
      start = std::chrono::steady_clock::now();
      app.Step();
      longest = std::max<std::chrono::duration<double>>(longest,
                                                        std::chrono::steady_clock::now() - start);
    }
    state.SetIterationTime(longest.count());
  }
}

}  // namespace

BENCHMARK(BM_ImportAtOnce)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
// Its time is a frame's, far less than an iteration's, so a run is counted in iterations rather
// than in time, which would take thousands of them.
BENCHMARK(BM_LongestFrameWhileImporting)
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
