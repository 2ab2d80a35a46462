#pragma once

#include "engine/math/geometry.h"

/// Converts between screen pixels and density-independent ones, of which an inch holds 160. The
/// screen's density is read once.
namespace Veldra::Helpers::DimensionsHelper {

// The standard densities, in dots per inch.
inline constexpr int LDPI = 120;
inline constexpr int MDPI = 160;
inline constexpr int HDPI = 240;
inline constexpr int XHDPI = 320;
inline constexpr int XXHDPI = 480;
inline constexpr int XXXHDPI = 640;

float DpToScreen(int dp);
Engine::Vec2 DpToScreen(Engine::Vec2Int size);

// These round towards zero.
int ScreenToDp(float px);
Engine::Vec2Int ScreenToDp(Engine::Vec2 size);

}  // namespace Veldra::Helpers::DimensionsHelper
