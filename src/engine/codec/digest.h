#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The CRC-32 of zip and PNG.
std::uint32_t Crc32(std::string_view bytes);

/// The MD5 digest as 32 lower-case hexadecimal digits. It detects damage, not tampering.
std::string Md5Hex(std::string_view bytes);

}  // namespace Engine
