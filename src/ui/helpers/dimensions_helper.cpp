/*
 * Converts by one ratio, the screen's dots per inch over 160, which is kept globally after its
 * first use. At 320 dots per inch the ratio is 2, so 48 dp make 96 pixels.
 */
#include "ui/helpers/dimensions_helper.h"

#include "engine/core/global.h"
#include "engine/display/screen.h"

namespace Veldra::Helpers::DimensionsHelper {
namespace {

struct Density {
  float dpRatio = Engine::Screen::Dpi() / MDPI;
};

float DpRatio() { return Engine::Global<Density>().dpRatio; }

}  // namespace

float DpToScreen(int dp) { return DpRatio() * static_cast<float>(dp); }

Engine::Vec2 DpToScreen(Engine::Vec2Int size) { return {DpToScreen(size.x), DpToScreen(size.y)}; }

// At a ratio of 2, 95 pixels make 47.5, which is cut to 47.
int ScreenToDp(float px) { return static_cast<int>(px / DpRatio()); }

Engine::Vec2Int ScreenToDp(Engine::Vec2 size) { return {ScreenToDp(size.x), ScreenToDp(size.y)}; }

}  // namespace Veldra::Helpers::DimensionsHelper
