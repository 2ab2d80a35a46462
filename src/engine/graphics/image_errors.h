#pragma once

#include <string_view>

namespace Engine::ImageErrors {

/// Throws `ImageError`: "The image is damaged: <reason>."
[[noreturn]] void ThrowDamaged(std::string_view reason);

/// Throws `ImageError` for a side longer than `MAX_IMAGE_SIDE`, or one that is no number.
void CheckSize(double width, double height);

}  // namespace Engine::ImageErrors
