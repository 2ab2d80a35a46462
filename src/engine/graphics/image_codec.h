#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// The longest side of an image that is decoded. It keeps a small file from claiming gigabytes.
constexpr int MAX_IMAGE_SIDE = 4096;

/// An image that is damaged, too large or of an unknown kind, or that cannot be written.
class ImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Decodes a PNG or JPEG file's bytes. Any thread may call it. Throws `ImageError`.
Bitmap DecodeImage(std::string_view bytes);

/// Draws an SVG document `width` pixels wide, or at its declared size. Throws `ImageError`.
Bitmap RenderSvg(std::string_view svg, int width = 0);

/// Throws `ImageError`.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace Engine
