// Whatever the text, drawing it as an SVG document ends, and either gives a picture no larger than
// the limit or refuses it with an `ImageError` that says what is wrong with the image. It is drawn
// at its declared size, as a sprite is first made, and at an icon's width, as a sprite is drawn.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/graphics/image_codec.h"

namespace {

/// A width in pixels at which icons are drawn on a phone.
constexpr int ICON_WIDTH = 132;

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckDrawn(std::string_view svg, int width) {
  try {
    const Engine::Bitmap picture = Engine::RenderSvg(svg, width);
    Check(picture.Width() > 0 && picture.Width() <= Engine::MAX_IMAGE_SIDE);
    Check(picture.Height() > 0 && picture.Height() <= Engine::MAX_IMAGE_SIDE);
  } catch (const Engine::ImageError& error) {
    Check(std::string_view(error.what()).starts_with("The image is "));
  }
}

}  // namespace

// This version of cairo never frees the callbacks of a surface that observes drawing, which holds
// a drawing to its budget; nothing else is passed over.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for its list by this name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:cairo_surface_observer_add_\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view svg(reinterpret_cast<const char*>(data), size);
  CheckDrawn(svg, 0);
  CheckDrawn(svg, ICON_WIDTH);
  return 0;
}
