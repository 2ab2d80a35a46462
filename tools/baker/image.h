#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Baker {

/// A rectangle of pixels, measured from the top left; `right` and `bottom` lie just outside it.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool operator==(const Box&) const = default;
};

/// Premultiplied 0xAARRGGBB, the layout that both cairo and SDL_ttf produce.
using Pixel = std::uint32_t;

constexpr Pixel TRANSPARENT = 0x00000000;
constexpr Pixel WHITE = 0xFFFFFFFF;

constexpr int Alpha(Pixel pixel) { return static_cast<int>(pixel >> 24U); }
constexpr int Red(Pixel pixel) { return static_cast<int>((pixel >> 16U) & 0xFFU); }
constexpr int Green(Pixel pixel) { return static_cast<int>((pixel >> 8U) & 0xFFU); }
constexpr int Blue(Pixel pixel) { return static_cast<int>(pixel & 0xFFU); }

/// A picture in memory, which cairo can draw on and encode.
class Image {
 public:
  using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

  Image(int width, int height, Pixel fill);

  int Width() const { return _width; }
  int Height() const { return _height; }
  Pixel At(int x, int y) const { return _pixels[Offset(x, y)]; }
  Pixel& At(int x, int y) { return _pixels[Offset(x, y)]; }

  Image Crop(const Box& box) const;
  /// Replaces the pixels under `source`, which must fit, without blending.
  void Paste(const Image& source, int left, int top);
  /// A context that draws straight into the pixels; it must not outlive the image.
  Painter Paint();
  /// The bytes of a PNG file, without an alpha channel when the image needs none.
  std::string ToPng() const;

  bool operator==(const Image&) const = default;

 private:
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width)) +
           static_cast<std::size_t>(x);
  }

  int _width;
  int _height;
  std::vector<Pixel> _pixels;
};

}  // namespace Baker
