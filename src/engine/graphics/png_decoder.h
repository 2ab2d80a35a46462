#pragma once

#include <string_view>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// Decodes a PNG file's bytes: its pixels, palette and transparency, and none of its text, colour
/// profiles or other notes, which a file may carry by the thousand and which cost their unpacking.
/// Throws `ImageError`.
Bitmap DecodePng(std::string_view bytes);

}  // namespace Engine
