#pragma once

#include <array>

namespace Game::Data::Client {

/// Names the application's modules.
enum class ModuleType { NONE, MAIN, PREVIEW };
constexpr auto EnumIds(ModuleType) { return std::array{"none", "main", "preview"}; }

}  // namespace Game::Data::Client
