#pragma once

#include "baker/image.h"

namespace Baker {

/// Full colour vision, and the two common kinds of red-green colour blindness.
enum class Vision { Full, Deuteranopia, Protanopia };

/// How many pixels' worth of two equally large images look plainly different to a player with
/// this vision, once the images are shrunk to the size of a small window.
int VisibleArea(const Image& before, const Image& after, Vision vision);

}  // namespace Baker
