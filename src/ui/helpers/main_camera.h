#pragma once

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace Veldra::Core {

/// Gives the picture that the player sees.
class MainCamera : public Engine::Component {
 public:
  /// The one created last, or null.
  static MainCamera* Instance();

  /// Null until a frame has been drawn. Reading pixels back is slow, so the screen is captured only
  /// when asked for, and at most once for each frame drawn.
  std::shared_ptr<Engine::Texture> RenderedTexture();

 protected:
  void OnCreated() override;

 private:
  std::shared_ptr<Engine::Texture> _renderedTexture;
  bool _outdated = false;
};

}  // namespace Veldra::Core
