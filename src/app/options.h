#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>

#include "data/config/settings_data.h"
#include "engine/math/geometry.h"

namespace Veldra {

/// What the command line asks for.
struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path assets;
  std::optional<std::filesystem::path> settings;
  std::optional<Engine::Vec2Int> size;
};

/// A command line that is wrong in itself, whatever the files it names: an unknown option or an
/// option without its value, say.
class UsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// `arguments` starts with the program's name. A bad option is an exception of one line, a
/// `UsageError` if the words themselves are wrong. Makes the data folder if it is missing. Gives
/// nothing if it has printed the help or the version instead.
std::optional<Options> ParseOptions(std::span<const char* const> arguments);

/// The build settings that `options` ask for. A settings file that is missing or bad is an
/// exception of one line that names the option.
::Game::Core::Settings::GlobalSettingsDataLocalData LoadSettings(const Options& options);

}  // namespace Veldra
