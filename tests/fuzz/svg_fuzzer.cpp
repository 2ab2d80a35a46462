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

// The system's SVG decoder does not free what it parsed of a document that declares no positive
// size. That loss on each such document would stop every run at once and hide what else there is
// to find, and it cannot be told from others: the decoder's frames are missing from the quick
// stacks of its allocations. What is ours on this road is also checked for leaks by the image
// fuzzer.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for its options by this name.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view svg(reinterpret_cast<const char*>(data), size);
  CheckDrawn(svg, 0);
  CheckDrawn(svg, ICON_WIDTH);
  return 0;
}
