#pragma once

#include <concepts>

#include "engine/graphics/texture.h"

namespace Veldra::Helpers::TextureHelpers {

/// Visits the pixels whose alpha is at least `alphaCutoff`, row by row from the bottom left.
template <std::invocable<int, int, Engine::Color> Action>
void ForEachPixel(const Engine::Texture& texture, Action action, float alphaCutoff) {
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) {
      const auto color = Engine::Color::Of(texture.GetPixel(x, y));
      if (color.a >= alphaCutoff) action(x, y, color);
    }
  }
}

}  // namespace Veldra::Helpers::TextureHelpers
