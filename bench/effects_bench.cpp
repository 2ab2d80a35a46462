// The filters on one thread at 1920 x 1080, beside two yardsticks: copying the image and, where it
// is installed, OpenCV.

#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <random>

#include "effects/effects.h"
#include "effects/layers.h"

#ifdef VELDRA_HAS_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

using Imaging::BitmapW;
using Imaging::LayerMergeType;
namespace Effects = Imaging::Effects;

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

Engine::Bitmap Noise(unsigned seed) {
  Engine::Bitmap bitmap(WIDTH, HEIGHT);
  std::mt19937 generator(seed);
  for (Engine::Pixel& pixel : bitmap.Pixels()) {
    pixel = std::bit_cast<Engine::Pixel>(static_cast<std::uint32_t>(generator()));
  }
  return bitmap;
}

void Memcpy(benchmark::State& state) {
  const Engine::Bitmap from = Noise(1);
  Engine::Bitmap to(WIDTH, HEIGHT);
  for (auto _ : state) {
    std::memcpy(to.Pixels().data(), from.Pixels().data(), from.Pixels().size_bytes());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Memcpy);

template <typename Run>
void Filter(benchmark::State& state, Run run) {
  const Engine::Texture source(Noise(1));
  for (auto _ : state) {
    BitmapW image(source);
    benchmark::DoNotOptimize(run(image).GetPixel(0, 0));
  }
}
BENCHMARK_CAPTURE(Filter, brighten, [](BitmapW& image) { return Effects::brighten(image, 20); });
BENCHMARK_CAPTURE(Filter, adjust,
                  [](BitmapW& image) { return Effects::adjust(image, 9, 8, 7, 6); });
BENCHMARK_CAPTURE(Filter, sepia, [](BitmapW& image) { return Effects::sepia(image); });
BENCHMARK_CAPTURE(Filter, convolve3, [](BitmapW& image) { return Effects::blur(image, "simple"); });
BENCHMARK_CAPTURE(Filter, convolve5, [](BitmapW& image) { return Effects::blur(image, "soft"); });

void BoxBlur(benchmark::State& state) {
  const auto radius = static_cast<int>(state.range(0));
  Filter(state, [radius](BitmapW& image) { return Imaging::Blur::Box(image, radius); });
}
BENCHMARK(BoxBlur)->Arg(3)->Arg(31)->Arg(301);

void Blend(benchmark::State& state, LayerMergeType mode) {
  const BitmapW top{Engine::Texture(Noise(2))};
  Filter(state, [&](BitmapW& image) { return Imaging::Layers::apply(image, top, mode); });
}
BENCHMARK_CAPTURE(Blend, multiply, LayerMergeType::Multiply);
BENCHMARK_CAPTURE(Blend, screen, LayerMergeType::Screen);
BENCHMARK_CAPTURE(Blend, overlay, LayerMergeType::Overlay);
BENCHMARK_CAPTURE(Blend, addition, LayerMergeType::Addition);
BENCHMARK_CAPTURE(Blend, exclusion, LayerMergeType::Exclusion);
BENCHMARK_CAPTURE(Blend, difference, LayerMergeType::Difference);

#ifdef VELDRA_HAS_OPENCV

template <typename Run>
void WithOpenCv(benchmark::State& state, Run run) {
  cv::setNumThreads(1);
  Engine::Bitmap source = Noise(1);
  const cv::Mat in(HEIGHT, WIDTH, CV_8UC4, source.Pixels().data());
  const cv::Size size(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    cv::Mat out;
    run(in, out, size);
    benchmark::DoNotOptimize(out.data);
  }
}

void OpenCvFilter2D(benchmark::State& state) {
  WithOpenCv(state, [](const cv::Mat& in, cv::Mat& out, cv::Size size) {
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
