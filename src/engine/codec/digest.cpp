/*
 * Computes checksums of byte views with zlib and the MD5 library.
 */
#include "engine/codec/digest.h"

#include <md5.h>
#include <zlib.h>

#include <array>

namespace Engine {

std::uint32_t Crc32(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string Md5Hex(std::string_view bytes) {
  // The length includes the terminating null, 33 for 32 digits, which ends the string built from
  // the returned pointer.
  std::array<char, MD5_DIGEST_STRING_LENGTH> text{};
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
}

}  // namespace Engine
