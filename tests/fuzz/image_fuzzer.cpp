// Whatever the bytes, decoding them ends, and either gives a picture no larger than the limit or
// refuses them with an `ImageError` that says what is wrong with the image.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/graphics/image_codec.h"
#include "image_mutator.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const Engine::Bitmap picture = Engine::DecodeImage({reinterpret_cast<const char*>(data), size});
    Check(picture.Width() > 0 && picture.Width() <= Engine::MAX_IMAGE_SIDE);
    Check(picture.Height() > 0 && picture.Height() <= Engine::MAX_IMAGE_SIDE);
  } catch (const Engine::ImageError& error) {
    Check(std::string_view(error.what()).starts_with("The image is "));
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  const std::string edited =
      Fuzzing::ImageEdits::Mutate({reinterpret_cast<const char*>(data), size}, maxSize, seed);
  std::copy_n(edited.data(), edited.size(), reinterpret_cast<char*>(data));
  return edited.size();
}
