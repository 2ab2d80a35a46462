#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/image_codec.h"
#include "engine/graphics/image_errors.h"

namespace Engine {
namespace {

using ImageErrors::ThrowDamaged;

/// How much drawing one picture may take: the pixels of the picture times the steps that draw it,
/// each step counted as if it covered the whole picture. An element of the document is one step,
/// and so is each time something is painted, filled, stroked or written, which counts an element
/// again wherever another one uses it.
constexpr double MAX_SVG_WORK = 1 << 30;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

std::string MessageOf(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, &g_error_free);
  std::string message = owned ? owned->message : "the drawing cannot be read";
  if (!message.empty()) message[0] = static_cast<char>(std::tolower(message[0]));
  while (!message.empty() && (message.back() == '.' || message.back() == '\n')) message.pop_back();
  return message;
}

/// The size that the document declares, in pixels, or else that of its view box.
std::pair<double, double> DeclaredSize(RsvgHandle* handle) {
  double width = 0;
  double height = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) == FALSE) {
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (hasViewBox == FALSE) ThrowDamaged("it declares no size");
    width = viewBox.width;
    height = viewBox.height;
  }
  if (!(width > 0 && height > 0)) ThrowDamaged("it declares no size");
  return {width, height};
}

/// Counts the steps of drawing, and stops the drawing once they cost more than the budget. This
/// version of cairo never frees the 32 bytes of each callback of a surface that watches drawing;
/// the leak checker is told so where each program starts.
class Budget {
 public:
  /// `steps` have been spent already.
  Budget(cairo_surface_t* observer, double pixels, double steps) : _pixels(pixels), _steps(steps) {
    const auto count = [](cairo_surface_t* /*observer*/, cairo_surface_t* target, void* budget) {
      static_cast<Budget*>(budget)->Count(target);
    };
    cairo_surface_observer_add_paint_callback(observer, count, this);
    cairo_surface_observer_add_mask_callback(observer, count, this);
    cairo_surface_observer_add_fill_callback(observer, count, this);
    cairo_surface_observer_add_stroke_callback(observer, count, this);
    cairo_surface_observer_add_glyphs_callback(observer, count, this);
  }

  bool Exceeded() const { return _steps * _pixels > MAX_SVG_WORK; }

 private:
  /// A finished surface takes no more drawing, so what is left of the document goes by quickly.
  void Count(cairo_surface_t* target) {
    ++_steps;
    if (Exceeded()) cairo_surface_finish(target);
  }

  double _pixels;
  double _steps;
};

/// What counts as one element: a start tag, or anything else that opens with '<' and a letter.
std::size_t CountElements(std::string_view svg) {
  std::size_t elements = 0;
  for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    if (at + 1 < svg.size() && std::isalpha(static_cast<unsigned char>(svg[at + 1])) != 0) {
      ++elements;
    }
  }
  return elements;
}

[[noreturn]] void ThrowTooMuchWork(int width, int height) {
  const double mostSteps = std::floor(MAX_SVG_WORK / (static_cast<double>(width) * height));
  throw ImageError(fmt::format("The image is too large: more than {} steps to draw at {} x {}.",
                               mostSteps, width, height));
}

/// Cairo keeps each pixel's colours multiplied by its alpha, in one native word.
Bitmap ToBitmap(cairo_surface_t* surface, int width, int height) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  Bitmap bitmap(width, height);
  for (int row = 0; row < height; ++row) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{stride} * row);
    for (int column = 0; column < width; ++column) {
      const std::uint32_t word = words[column];
      const std::uint32_t alpha = word >> 24U;
      const auto straight = [alpha](std::uint32_t colour) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : (colour * 255 + alpha / 2) / alpha);
      };
      bitmap.At(column, row) = {straight(word >> 16U & 0xFFU), straight(word >> 8U & 0xFFU),
                                straight(word & 0xFFU), static_cast<std::uint8_t>(alpha)};
    }
  }
  return bitmap;
}

}  // namespace

Bitmap RenderSvg(std::string_view svg, int width) {
  if (svg.empty()) ThrowDamaged("it is empty");
  GError* error = nullptr;
  const Handle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      &g_object_unref);
  if (!handle) ThrowDamaged(MessageOf(error));

  const auto [declaredWidth, declaredHeight] = DeclaredSize(handle.get());
  const double wide = width > 0 ? width : std::round(declaredWidth);
  const double high = std::round(wide * declaredHeight / declaredWidth);
  ImageErrors::CheckSize(wide, high);
  const int pixelsWide = std::max(1, static_cast<int>(wide));
  const int pixelsHigh = std::max(1, static_cast<int>(high));

  const double pixels = static_cast<double>(pixelsWide) * pixelsHigh;
  const auto elements = static_cast<double>(CountElements(svg));
  if (elements * pixels > MAX_SVG_WORK) ThrowTooMuchWork(pixelsWide, pixelsHigh);

  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh),
                        &cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw ImageError(fmt::format("The image is too large: no memory for {} x {} pixels.",
                                 pixelsWide, pixelsHigh));
  }
  const Surface observer(
      cairo_surface_create_observer(surface.get(), CAIRO_SURFACE_OBSERVER_NORMAL),
      &cairo_surface_destroy);
  Budget budget(observer.get(), pixels, elements);

  const Painter painter(cairo_create(observer.get()), &cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(pixelsWide),
                               static_cast<double>(pixelsHigh)};
  const bool drawn =
      rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error) != FALSE;
  if (budget.Exceeded()) {
    g_clear_error(&error);
    ThrowTooMuchWork(pixelsWide, pixelsHigh);
  }
  if (!drawn) ThrowDamaged(MessageOf(error));
  return ToBitmap(surface.get(), pixelsWide, pixelsHigh);
}

}  // namespace Engine
