// The longest frame while a shipped picture is fetched, unpacked and decoded for the first time,
// against the time that the whole load takes; and how long small hostile pictures take to be
// decoded or refused, against an ordinary picture of the largest size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "content/bundles/content_service.h"
#include "content/connectivity/internet_service.h"
#include "content/levels/picture.h"
#include "data/config/global_settings.h"
#include "engine/application.h"
#include "engine/files/files.h"
#include "engine/graphics/image_codec.h"
#include "framework/runtime/runtime_service.h"
#include "support/game_data.h"
#include "support/hostile_images.h"
#include "support/png_bytes.h"
#include "support/temp_folder.h"

namespace Game::Core {
namespace {

// Measures how long loading and decoding a picture can hold things up. `FirstLoad` builds an
// application, its services and the level data afresh in each round, then steps frames until the
// load settles, keeping both the longest step and the whole time. `HostilePictures` needs none of
// that: it hands generated bytes straight to the decoders and compares the times.
constexpr std::chrono::microseconds IDLE_BETWEEN_FRAMES{200};

Data::Pictures::Picture& StartWithShippedLevels() {
  Settings::GlobalSettings::Provide({});
  auto& services = ServiceLocator::Instance();
  // Registered first, because the internet service is built with a reference to it.
  auto& runtime = services.RegisterService<IRuntimeService>(std::make_unique<RuntimeService>());
  services.RegisterService<Service::IInternetService>(
      std::make_unique<Service::InternetService>(runtime));
  services.RegisterService<Service::ContentService>(std::make_unique<Service::ContentService>());

  Serial::Xml::XMLDeserializer reader;
  Testing::InitGameData().Attach(reader);
  reader.Deserialize(Engine::ReadFile(Engine::DefaultAssetsPath() / "Config/levels.xml"),
                     reader.Document());
  return Testing::Find<Data::Pictures::Picture>("picture_garden_a");
}

void FirstLoad(benchmark::State& state) {
  const Engine::IClock& clock = Engine::SystemClock();
  double longestFrames = 0;
  double wholeLoads = 0;
  for ([[maybe_unused]] auto round : state) {
    // A new folder for each round, so that no file saved there by an earlier one shortens the
    // load. Declared before the application, it is destroyed after it.
    const Testing::TempFolder data;
    Engine::Application application(
        {.persistentDataPath = data.Path(), .assetsPath = Engine::DefaultAssetsPath()});
    auto& picture = StartWithShippedLevels();

    const double start = clock.Monotonic();
    const auto load = picture.GetData();
    // The request would itself run within a frame, so its time is the first candidate for the
    // longest.
    double longestFrame = clock.Monotonic() - start;
    while (load.IsPending()) {
      // Leaves the core to other threads between frames. The pause counts towards the whole load
      // but not towards a frame.
      std::this_thread::sleep_for(IDLE_BETWEEN_FRAMES);
      const double frameStart = clock.Monotonic();
      application.Step();
      longestFrame = std::max(longestFrame, clock.Monotonic() - frameStart);
    }
    if (load.IsRejected()) state.SkipWithError("The picture did not load.");

    const double wholeLoad = clock.Monotonic() - start;
    state.SetIterationTime(wholeLoad);
    wholeLoads += wholeLoad;
    longestFrames += longestFrame;
  }
  // A ratio of sums: longest frames of 4 and 6 ms in loads of 80 and 120 ms give 10 / 200 = 0.05.
  state.counters["longest_frame/load"] = longestFrames / wholeLoads;
}
BENCHMARK(FirstLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Decodes or refuses each kind of picture, and gives its time against that of an ordinary JPEG of
/// the largest size in ten scans.
void HostilePictures(benchmark::State& state) {
  const int side = Engine::MAX_IMAGE_SIDE;
  const std::string ordinary = Testing::ProgressiveJpeg(side, 10);
  // The bytes are generated before the rounds, outside the timing. `isDrawing` picks `RenderSvg`
  // over `DecodeImage`.
  const struct {
    const char* name;
    std::string bytes;
    bool isDrawing;
  } cases[] = {
      {"scans_1000", Testing::ProgressiveJpeg(side, 1000), false},
      {"arithmetic_scans_10000", Testing::ProgressiveJpeg(side, 10'000, true), false},
      {"strokes_2000", Testing::StrokedSvg(side, 2000), true},
      {"notes_300", Testing::PngWithNotes(Testing::PngOf(Engine::Bitmap(1, 1)), 300), false}};
  const auto time = [](const std::string& bytes, bool isDrawing) {
    const Engine::IClock& clock = Engine::SystemClock();
    const double start = clock.Monotonic();
    // A refusal by `ImageError` is an expected outcome and is timed like a success; an exception
    // of another type passes through.
    try {
      isDrawing ? Engine::RenderSvg(bytes) : Engine::DecodeImage(bytes);
    } catch (const Engine::ImageError&) {
    }
    return clock.Monotonic() - start;
  };
  for ([[maybe_unused]] auto round : state) {
    const double yardstick = time(ordinary, false);
    for (const auto& [name, bytes, isDrawing] : cases) {
      // Assigned, not added, so a counter holds the last round's ratio: 3 s against a yardstick of
      // 1.5 s gives 2.
      state.counters[name] = time(bytes, isDrawing) / yardstick;
    }
  }
}
BENCHMARK(HostilePictures)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Game::Core
