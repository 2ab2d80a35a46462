/*
 * Captures the screen lazily: a drawn frame only marks the picture as outdated, and the next
 * request takes a new one.
 */
#include "ui/helpers/main_camera.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/display/screen.h"

namespace Veldra::Core {

MainCamera* MainCamera::Instance() { return Engine::Global<Engine::Handle<MainCamera>>().Get(); }

std::shared_ptr<Engine::Texture> MainCamera::RenderedTexture() {
  // The mark is cleared as it is read, so further requests before the next frame share this
  // texture.
  if (std::exchange(_outdated, false)) _renderedTexture = Engine::Screen::Capture();
  return _renderedTexture;
}

void MainCamera::OnCreated() {
  Engine::Global<Engine::Handle<MainCamera>>() = this;
  Engine::Screen::Drawn().Add(this, [this] { _outdated = true; });
}

}  // namespace Veldra::Core
