#pragma once

#include <array>

namespace Game::Data::Client {

/// The kinds of application module. The game data names them too.
enum class ModuleType { NONE, MAIN, PREVIEW };
constexpr auto EnumIds(ModuleType) { return std::array{"none", "main", "preview"}; }

}  // namespace Game::Data::Client
