#pragma once

#include <string_view>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// The most scans a JPEG file may have. A progressive decoder goes over every block of the image
/// in each scan, however little the scan holds, so a small file of many scans would take minutes.
/// Encoders write about ten.
constexpr int MAX_JPEG_SCANS = 100;

/// Decodes a JPEG file's bytes. A file that ends early, or whose data the decoder finds corrupt, is
/// refused rather than shown with grey or garbled blocks. Throws `ImageError`.
Bitmap DecodeJpeg(std::string_view bytes);

}  // namespace Engine
