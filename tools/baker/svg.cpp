/*
 * Loads SVG text into librsvg, renders it to an Image and measures single elements, with library
 * errors turned into exceptions.
 */
#include "baker/svg.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Baker {
namespace {

// Takes ownership of the error. The exception copies the message before `owned` frees it.
void ThrowIfSet(GError* error) {
  if (error != nullptr) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, &g_error_free);
    throw std::runtime_error(owned->message);
  }
}

RsvgHandle* Load(const std::string& text) {
  const std::vector<guint8> bytes(text.begin(), text.end());
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(bytes.data(), bytes.size(), &error);
  ThrowIfSet(error);
  return handle;
}

}  // namespace

Svg::Svg(const std::string& text) : _handle(Load(text), &g_object_unref) {
  gboolean hasViewBox = FALSE;
  rsvg_handle_get_intrinsic_dimensions(_handle.get(), nullptr, nullptr, nullptr, nullptr,
                                       &hasViewBox, &_viewBox);
  if (hasViewBox == FALSE) throw std::runtime_error("the drawing has no viewBox");
}

Image Svg::Render(int width, Pixel backdrop) const {
  // The height keeps the drawing's proportions: at 3 to 2, a width of 1200 gives 800. Rounding
  // keeps a result just below a whole number from losing a pixel.
  const int height = static_cast<int>(std::lround(width * Height() / Width()));
  const RsvgRectangle viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  Image image(width, height, backdrop);
  GError* error = nullptr;
  // The temporary painter lasts until this call ends, so it is gone before the image is returned.
  rsvg_handle_render_document(_handle.get(), image.Paint().get(), &viewport, &error);
  ThrowIfSet(error);
  return image;
}

RsvgRectangle Svg::Bounds(const std::string& id) const {
  RsvgRectangle bounds{};
  GError* error = nullptr;
  // Using the viewBox as the viewport gives bounds in the drawing's own units, whatever size it is
  // rendered at.
  rsvg_handle_get_geometry_for_layer(_handle.get(), ("#" + id).c_str(), &_viewBox, nullptr, &bounds,
                                     &error);
  ThrowIfSet(error);
  return bounds;
}

}  // namespace Baker
