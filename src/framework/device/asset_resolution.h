#pragma once

#include <array>

namespace Game::Data::Assets {

/// The resolutions that assets are made for, as the game data names them.
enum class Resolution { SD, HD, ULTRA_HD };
constexpr auto EnumIds(Resolution) { return std::array{"sd", "hd", "ultra_hd"}; }

}  // namespace Game::Data::Assets
