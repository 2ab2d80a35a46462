#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "effects/bitmap_w.h"
#include "engine/core/app_info.h"
#include "engine/files/files.h"
#include "engine/graphics/image_codec.h"

namespace Imaging {

inline void PrintTo(const Color& color, std::ostream* out) {
  *out << "argb(" << +color.a << ", " << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

}  // namespace Imaging

namespace Testing {

/// An image made a pixel at a time, which is how the tests restate each filter.
inline Imaging::BitmapW Painted(int width, int height,
                                const std::function<Imaging::Color(int x, int y)>& colorAt) {
  Imaging::BitmapW image(Engine::Texture(width, height));
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) image.SetPixel(x, y, colorAt(x, y));
  }
  image.Commit();
  return image;
}

inline Imaging::BitmapW Uniform(int width, int height, Imaging::Color color) {
  return Painted(width, height, [color](int, int) { return color; });
}

inline Imaging::BitmapW Speckled(int width, int height) {
  std::mt19937 generator(width + height);
  const auto draw = [&] { return static_cast<int>(generator() % 256); };
  return Painted(width, height,
                 [&](int, int) { return Imaging::Color{draw(), draw(), draw(), draw()}; });
}

/// Part of a real picture, then random pixels at awkward sizes.
inline std::vector<Imaging::BitmapW> Pictures() {
  const Imaging::BitmapW garden(Engine::Texture(
      Engine::DecodeImage(Engine::ReadFile(Engine::DefaultAssetsPath() / "ui/cover_garden.png"))));
  return {Painted(75, 50, [&](int x, int y) { return garden.GetPixel(x * 8, y * 8); }),
          Speckled(1, 1),
          Speckled(1, 9),
          Speckled(9, 1),
          Speckled(2, 2),
          Speckled(37, 20)};
}

using Channel = std::uint8_t Imaging::Color::*;

/// A colour whose every channel is `valueOf` that channel, clamped and truncated. The nudge keeps a
/// whole number whole.
inline Imaging::Color EachChannel(const std::function<double(Channel)>& valueOf) {
  Imaging::Color color;
  for (const Channel channel :
       {&Imaging::Color::a, &Imaging::Color::r, &Imaging::Color::g, &Imaging::Color::b}) {
    color.*channel = static_cast<std::uint8_t>(std::clamp(valueOf(channel) + 1e-9, 0.0, 255.0));
  }
  return color;
}

/// Whether the committed pixels of `image` are those that `expectedAt` gives.
inline testing::AssertionResult Shows(
    const Imaging::BitmapW& image, const std::function<Imaging::Color(int x, int y)>& expectedAt) {
  const Imaging::BitmapW shown(Engine::Texture(*image.GetBitmap().Picture()));
  for (int x = 0; x < image.Width(); ++x) {
    for (int y = 0; y < image.Height(); ++y) {
      if (shown.GetPixel(x, y) != expectedAt(x, y)) {
        return testing::AssertionFailure()
               << "(" << x << ", " << y << ") of " << image.Width() << " x " << image.Height()
               << " is " << testing::PrintToString(shown.GetPixel(x, y)) << ", not "
               << testing::PrintToString(expectedAt(x, y));
      }
    }
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult Shows(const Imaging::BitmapW& image,
                                      const Imaging::BitmapW& other) {
  return Shows(image, [&](int x, int y) { return other.GetPixel(x, y); });
}

}  // namespace Testing
