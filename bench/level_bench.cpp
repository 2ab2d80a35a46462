// How the real game's level feels: how soon a tap shows, and whether preloading holds a frame up.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <thread>

#include "content/levels/picture_cache.h"
#include "engine/core/global.h"
#include "engine/display/screen.h"
#include "engine/display/window.h"
#include "support/launched_game.h"

namespace {

using Testing::LaunchedGame;
using Seconds = std::chrono::duration<double>;

/// The real seconds that `action` takes.
template <class Action>
double Timed(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

/// The seconds that this thread has spent on a core.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return Seconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec))
      .count();
}

/// From lifting the finger to a drawn mark. `frames` should be 1.
void Find(benchmark::State& state) {
  constexpr int PATIENCE = 60;
  LaunchedGame game;
  game.LaunchPastTutorial();
  Engine::Global<Engine::Window>().Open({.size = Engine::Screen::DESIGN_SIZE, .offscreen = true});
  game.StartLevel();

  const Engine::SceneObject* mark = nullptr;
  bool markDrawn = false;
  Engine::Screen::Drawn().Add([&] { markDrawn = mark && Engine::View::IsShown(*mark); });

  int mostFrames = 0;
  for ([[maybe_unused]] auto round : state) {
    const auto& view = LaunchedGame::CurrentLevel().Picture()->GetNotFoundDifference()->TopView();
    mark = view.foundMark.Get();
    markDrawn = false;
    game.FingerDown(view.Object().WorldPosition());

    int frames = 1;
    state.SetIterationTime(Timed([&] {
      game.FingerUp(view.Object().WorldPosition());
      for (; !markDrawn && frames < PATIENCE; ++frames) game.Step();
    }));
    mostFrames = std::max(mostFrames, frames);
  }
  state.counters["frames"] = mostFrames;
}
// No more finds than a level has to spare.
BENCHMARK(Find)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The longest frame of a level, drawing aside, while the next five are fetched, unpacked and
/// decoded for the first time. `longest/budget` should stay well under 1. On a crowded machine
/// go by `busiest/budget`, which leaves out the waiting.
void Preloading(benchmark::State& state) {
  constexpr int FRAMES = 120;
  double longestOfAll = 0;
  double busiest = 0;
  for ([[maybe_unused]] auto round : state) {
    LaunchedGame game;
    game.LaunchPastTutorial();
    game.Relaunch();
    std::filesystem::remove_all(game.DataPath() / "content");
    game.Launch();

    const auto& cache = Game::Data::Pictures::PictureCache::Instance();
    const std::size_t onePicture = cache.SizeInBytes();
    game.Tap("play");
    while (!game.Sees("Clock") && !game.Sees("Loading")) game.Step();

    double longest = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
      const double workedBefore = ThreadSeconds();
      const double took = Timed([&] { game.Step(); });
      busiest = std::max(busiest, ThreadSeconds() - workedBefore);
      longest = std::max(longest, took);
      std::this_thread::sleep_for(Seconds(LaunchedGame::FRAME - took));
    }
    if (cache.SizeInBytes() < LaunchedGame::Level::LEVELS_TO_PRELOAD * onePicture) {
      state.SkipWithError("The preloading outlasted the measurement.");
    }
    state.SetIterationTime(longest);
    longestOfAll = std::max(longestOfAll, longest);
  }
  state.counters["longest/budget"] = longestOfAll / LaunchedGame::FRAME;
  state.counters["busiest/budget"] = busiest / LaunchedGame::FRAME;
}
BENCHMARK(Preloading)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
