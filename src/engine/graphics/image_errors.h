#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine::ImageErrors {

/// Throws `ImageError`: "The image is damaged: <reason>."
[[noreturn]] void ThrowDamaged(std::string_view reason);

/// Throws `ImageError` for a side longer than `MAX_IMAGE_SIDE`, or one that is no number.
void CheckSize(double width, double height);

/// The `count` bytes from `offset` on, most significant first, as headers hold their numbers.
/// Throws `ImageError` if the file ends before them.
std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t offset, std::size_t count);

}  // namespace Engine::ImageErrors
