#pragma once

#include <cstddef>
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

/// An 82-byte PNG file: a header, and a chunk of the given type that claims a megabyte.
inline std::string PngEndingInAChunk(const std::string& type = "tEXt") {
  constexpr std::size_t SIGNATURE_AND_HEADER = 33;
  const std::string megabyte("\x00\x10\x00\x00", 4);
  return PngOf(Engine::Bitmap(3, 2)).substr(0, SIGNATURE_AND_HEADER) + megabyte + type +
         std::string(41, '\0');
}

}  // namespace Testing
