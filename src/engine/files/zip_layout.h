#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One entry of a zip archive, as its record in the archive's directory and its own header agree
/// on it.
struct ZipRecord {
  /// The name's bytes as the archive holds them.
  std::string rawName;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::uint64_t compressedSize = 0;
  std::uint64_t size = 0;
};

/// Reads a zip archive's directory, the zip64 one where there is one, and the header before each
/// entry's data, in directory order. It throws `std::runtime_error` for an archive whose entries'
/// headers and data overlap one another or the directory, or lie outside the archive; whose header
/// disagrees with its record in the directory on the name, method, flags, checksum or sizes; that
/// is encrypted or packed by a method other than storing and deflating; or whose unpacked size
/// could not come from its packed size by its method. So each byte of the archive is unpacked at
/// most once, and what an entry unpacks to is bounded by what it takes up.
std::vector<ZipRecord> ReadZipLayout(std::string_view bytes);

}  // namespace Engine
