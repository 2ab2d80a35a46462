#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/math/geometry.h"

namespace Veldra {

/// What the command line asks for.
struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path assets;
  std::optional<std::filesystem::path> settings;
  std::optional<Engine::Vec2Int> size;
};

/// `arguments` starts with the program's name. A bad option is an exception of one line. Makes the
/// data folder if it is missing. Gives nothing if it has printed the help or the version instead.
std::optional<Options> ParseOptions(std::span<const char* const> arguments);

}  // namespace Veldra
