// The filters on one thread at 1920 x 1080, beside two yardsticks: copying the image and, where it
// is installed, OpenCV.

#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "effects/effects.h"
#include "effects/layers.h"
#include "effects/vectors.h"

#ifdef VELDRA_HAS_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

using Imaging::BitmapW;
using Imaging::LayerMergeType;
using Imaging::VectorSet;
namespace Effects = Imaging::Effects;

// Times filters on a noise image made from a fixed seed. `Filter` holds the shared loop, which
// `BoxBlur`, `Blend` and the filters registered by hand go through. Which instruction sets can be
// measured is known only once the program runs, so `REGISTERED` adds those benchmarks through
// `OnEachSet` during static initialisation, where the others use the macros. The OpenCV group
// works on the same noise in a loop of its own.
constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

Engine::Bitmap Noise(unsigned seed) {
  Engine::Bitmap bitmap(WIDTH, HEIGHT);
  std::mt19937 generator(seed);
  for (Engine::Pixel& pixel : bitmap.Pixels()) {
    // The standard fixes this generator's output, so a seed gives the same values on each run.
    // `bit_cast` compiles only while a `Pixel` is exactly 32 bits.
    pixel = std::bit_cast<Engine::Pixel>(static_cast<std::uint32_t>(generator()));
  }
  return bitmap;
}

void Memcpy(benchmark::State& state) {
  const Engine::Bitmap from = Noise(1);
  Engine::Bitmap to(WIDTH, HEIGHT);
  for (auto _ : state) {
    std::memcpy(to.Pixels().data(), from.Pixels().data(), from.Pixels().size_bytes());
    // Nothing reads `to`, so without this the compiler could drop the copy.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Memcpy);

template <typename Run>
void Filter(benchmark::State& state, Run run) {
  const Engine::Texture source(Noise(1));
  for (auto _ : state) {
    // Made anew in each iteration, so that a filter doesn't run on its own earlier result; the
    // time includes making it.
    BitmapW image(source);
    benchmark::DoNotOptimize(run(image).GetPixel(0, 0));
  }
}
BENCHMARK_CAPTURE(Filter, convolve3, [](BitmapW& image) { return Effects::blur(image, "simple"); });
BENCHMARK_CAPTURE(Filter, convolve5, [](BitmapW& image) { return Effects::blur(image, "soft"); });

void BoxBlur(benchmark::State& state) {
  const auto radius = static_cast<int>(state.range(0));
  Filter(state, [radius](BitmapW& image) { return Imaging::Blur::Box(image, radius); });
}
BENCHMARK(BoxBlur)->Arg(3)->Arg(31)->Arg(301);

void Blend(benchmark::State& state, LayerMergeType mode) {
  // Built once, outside the timed loop.
  const BitmapW top{Engine::Texture(Noise(2))};
  Filter(state, [&](BitmapW& image) { return Imaging::Layers::apply(image, top, mode); });
}

/// Registers `run` once for each instruction set from AVX2 up that the processor has, with the
/// filters kept to it: "/avx2" is what a processor without AVX-512 would do.
void OnEachSet(const std::string& name, const std::function<void(benchmark::State&)>& run) {
  for (const auto& [set, suffix] :
       {std::pair(VectorSet::Avx2, "avx2"), {VectorSet::Avx512, "avx512"}}) {
    if (!Imaging::Usable(set)) continue;
    // The lambda captures by value, since the benchmark runs after this function has returned.
    benchmark::RegisterBenchmark((name + "/" + suffix).c_str(),
                                 [run, set](benchmark::State& state) {
                                   Imaging::LimitVectors(set);
                                   run(state);
                                   // The limit outlasts this call, so it goes back to the highest
                                   // set used here; otherwise benchmarks that run after an "/avx2"
                                   // one would be held to AVX2 too.
                                   Imaging::LimitVectors(VectorSet::Avx512);
                                 });
  }
}

const bool REGISTERED = [] {
  OnEachSet("Filter/brighten", [](benchmark::State& state) {
    // Without the explicit return type the lambda would return by value, and the making of that
    // extra `BitmapW` would be timed too.
    Filter(state, [](BitmapW& image) -> BitmapW& { return Effects::brighten(image, 20); });
  });
  OnEachSet("Filter/adjust", [](benchmark::State& state) {
    Filter(state, [](BitmapW& image) -> BitmapW& { return Effects::adjust(image, 9, 8, 7, 6); });
  });
  OnEachSet("Filter/sepia", [](benchmark::State& state) {
    Filter(state, [](BitmapW& image) -> BitmapW& { return Effects::sepia(image); });
  });
  for (const auto& [name, mode] : {std::pair("multiply", LayerMergeType::Multiply),
                                   {"screen", LayerMergeType::Screen},
                                   {"overlay", LayerMergeType::Overlay},
                                   {"addition", LayerMergeType::Addition},
                                   {"exclusion", LayerMergeType::Exclusion},
                                   {"difference", LayerMergeType::Difference}}) {
    OnEachSet(std::string("Blend/") + name,
              [mode](benchmark::State& state) { Blend(state, mode); });
  }
  return true;
}();

#ifdef VELDRA_HAS_OPENCV

template <typename Run>
void WithOpenCv(benchmark::State& state, Run run) {
  cv::setNumThreads(1);
  Engine::Bitmap source = Noise(1);
  // Wraps the bitmap's memory without copying, so `source` has to outlive `in`. With no step
  // given, rows are taken to be 1920 * 4 = 7680 bytes apart.
  const cv::Mat in(HEIGHT, WIDTH, CV_8UC4, source.Pixels().data());
  const cv::Size size(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Empty at each pass, so allocating the result is timed as well.
    cv::Mat out;
    run(in, out, size);
    benchmark::DoNotOptimize(out.data);
  }
}

void OpenCvFilter2D(benchmark::State& state) {
  WithOpenCv(state, [](const cv::Mat& in, cv::Mat& out, cv::Size size) {
    // Equal weights that add up to 1: for size 3 the area is 9 and each weight is 1/9. The -1
    // keeps the source's depth.
    cv::filter2D(in, out, -1, cv::Mat(size, CV_32F, 1.0 / size.area()));
  });
}
BENCHMARK(OpenCvFilter2D)->Arg(3)->Arg(5);

void OpenCvBlur(benchmark::State& state) {
  WithOpenCv(state,
             [](const cv::Mat& in, cv::Mat& out, cv::Size size) { cv::blur(in, out, size); });
}
BENCHMARK(OpenCvBlur)->Arg(3)->Arg(31)->Arg(301);

#endif

}  // namespace
