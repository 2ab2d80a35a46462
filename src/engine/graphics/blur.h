#pragma once

#include "engine/graphics/bitmap.h"

namespace Engine {

/// A Gaussian blur whose standard deviation is `radius` of the source's pixels, in one horizontal
/// and one vertical pass. A wide blur leaves no detail worth the pixels, so the result is smaller
/// than the source: stretch it over the same area.
Bitmap Blurred(Bitmap source, float radius);

}  // namespace Engine
