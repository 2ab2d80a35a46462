/*
 * Keeps an image as rows in one vector and lends that memory to cairo for drawing and for PNG
 * encoding. SurfaceOver copies nothing, so the vector must stay alive and keep its size for as
 * long as the surface is in use.
 */
#include "baker/image.h"

#include <algorithm>
#include <stdexcept>

namespace Baker {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface SurfaceOver(std::vector<Pixel>& pixels, cairo_format_t format, int width, int height) {
  auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
  // Both formats used here take four bytes a pixel, so rows need no padding: a width of 1200 gives
  // 4800 bytes.
  const int stride = width * static_cast<int>(sizeof(Pixel));
  return {cairo_image_surface_create_for_data(bytes, format, width, height, stride),
          &cairo_surface_destroy};
}

// Cairo hands over the PNG in pieces, and each is added to the string passed as `text`.
cairo_status_t AppendBytes(void* text, const unsigned char* bytes, unsigned int count) {
  static_cast<std::string*>(text)->append(bytes, std::next(bytes, count));
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Offset(0, height) is the pixel count, width times height. It reads _width, which must therefore
// be declared before _pixels.
Image::Image(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(Offset(0, height), fill) {}

Image Image::Crop(const Box& box) const {
  Image cropped(box.Width(), box.Height(), TRANSPARENT);
  for (int y = 0; y < box.Height(); ++y) {
    std::copy_n(&_pixels[Offset(box.left, box.top + y)], box.Width(), &cropped.At(0, y));
  }
  return cropped;
}

void Image::Paste(const Image& source, int left, int top) {
  for (int y = 0; y < source._height; ++y) {
    std::copy_n(&source._pixels[source.Offset(0, y)], source._width, &At(left, top + y));
  }
}

Image::Painter Image::Paint() {
  const Surface surface = SurfaceOver(_pixels, CAIRO_FORMAT_ARGB32, _width, _height);
  // The context holds its own reference to the surface, which thus survives the end of this
  // method.
  return {cairo_create(surface.get()), &cairo_destroy};
}

std::string Image::ToPng() const {
  // A single translucent pixel is enough to keep the alpha channel.
  const bool opaque =
      std::ranges::all_of(_pixels, [](Pixel p) { return Alpha(p) == Alpha(WHITE); });
  std::vector<Pixel> pixels = _pixels;  // Cairo has no read-only surface.
  const Surface surface =
      SurfaceOver(pixels, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, _width, _height);
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

}  // namespace Baker
