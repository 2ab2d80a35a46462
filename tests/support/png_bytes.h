#pragma once

#include <string>

#include "engine/files/files.h"
#include "engine/graphics/image_codec.h"
#include "support/temp_folder.h"

namespace Testing {

/// The bitmap as the bytes of a PNG file.
inline std::string PngOf(const Engine::Bitmap& bitmap) {
  const TempFolder folder;
  Engine::SavePng(bitmap, folder / "image.png");
  return Engine::ReadFile(folder / "image.png");
}

}  // namespace Testing
