/*
 * Keeps the screen's size, density and frame rate in one global Screen that the static methods
 * read and write.
 */
#include "engine/display/screen.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/display/window.h"
#include "engine/graphics/texture.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/view.h"

namespace Engine {

Vec2Int Screen::Size() { return Global<Screen>()._size; }

float Screen::Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

// The smaller ratio makes the whole design fit: 1080 by 2400 pixels gives min(1.5, 1.875) = 1.5,
// and so 720 by 1600 design units.
float Screen::Scale() {
  const Vec2 scale = Size().ToVec2() / DESIGN_SIZE.ToVec2();
  return std::min(scale.x, scale.y);
}

// At least one pixel each way, as Aspect and DesignSize divide by what comes from it.
void Screen::Resize(Vec2Int size) {
  Global<Screen>()._size = {std::max(size.x, 1), std::max(size.y, 1)};
}

float Screen::Dpi() { return Global<Screen>()._dpi; }

void Screen::SetDpi(float dpi) { Global<Screen>()._dpi = dpi; }

int Screen::TargetFrameRate() { return Global<Screen>()._targetFrameRate; }

void Screen::SetTargetFrameRate(int framesPerSecond) {
  // The run loop divides a second by this, so it must not be zero.
  Global<Screen>()._targetFrameRate = std::max(framesPerSecond, 1);
}

std::shared_ptr<Texture> Screen::Capture() {
  UpdateLayout();
  return std::make_shared<Texture>(Global<Window>().Capture(View::Paint()));
}

Event<>& Screen::Drawn() { return Global<Screen>()._drawn; }

}  // namespace Engine
