#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The bytes as one complete gzip member, at the default compression level.
std::string Gzip(std::string_view bytes);

}  // namespace Engine
